// The count field: an EDIT whose text is kept until a message could
// change it, whose Up and Down step the spinner.
#include "platform/edit.h"

#include "wide_text.h"

#include <windows.h>

// Up and Down without a modifier step the spinner; everything else goes to
// the EDIT's own procedure. Only a message to the window can change its
// text, and every one passes here: any but a reading of the text makes the
// kept copy stale, before and after the EDIT has handled it (a change tells
// EN_CHANGE, whose handlers may read the text meanwhile).
std::intptr_t __stdcall FieldProcedure(HWND window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
  auto* field = reinterpret_cast<TEdit*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == WM_KEYDOWN && (wparam == VK_UP || wparam == VK_DOWN) && field->OnArrowKey &&
      GetKeyState(VK_SHIFT) >= 0 && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0) {
    field->OnArrowKey(wparam == VK_UP ? +1 : -1);
    return 0;
  }
  const bool reading = message == WM_GETTEXT || message == WM_GETTEXTLENGTH;
  const bool pointing = message == WM_LBUTTONDOWN || message == WM_MBUTTONDOWN || message == WM_RBUTTONDOWN;
  if (!reading) field->text_known_ = false;
  if (pointing) field->pointed_ = true;
  const LRESULT result = CallWindowProcW(field->EditProcedure(), window, message, wparam, lparam);
  if (pointing) field->pointed_ = false;
  if (!reading) field->text_known_ = false;
  // The keyboard taken but by a click (at the start, by Tab, after a box,
  // from the spinner) selects the whole text, as a dialog's fields do: a
  // count typed at once replaces the one shown. A click puts the caret.
  if (message == WM_SETFOCUS && !field->pointed_) SendMessageW(window, EM_SETSEL, 0, -1);
  return result;
}

void TEdit::Create(HWND parent, const ControlPlace& place, int id, HFONT font, const std::string& text) {
  CreateHandle(parent, L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, place, id, font, WideFromUtf8(text));
  SetWindowLongPtrW(Handle(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  edit_procedure_ = reinterpret_cast<void*>(
      SetWindowLongPtrW(Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FieldProcedure)));
}

std::string TEdit::Text() const {
  if (!text_known_) {
    text_ = TWinControl::Text();
    text_known_ = true;
  }
  return text_;
}

void TEdit::SetEnabled(bool enabled) {
  TWinControl::SetEnabled(enabled);
  if (OnEnabledChanged) OnEnabledChanged(enabled);
}

void TEdit::Command(unsigned code) {
  if (code == EN_CHANGE && OnChange) OnChange();
}

TEdit::Procedure TEdit::EditProcedure() const { return reinterpret_cast<Procedure>(edit_procedure_); }
