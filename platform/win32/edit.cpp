#include "platform/edit.h"

#include "wide_text.h"

#include <windows.h>

namespace {

// Up and Down without a modifier step the spinner; everything else goes to
// the EDIT's own procedure. Every message the field gets passes here (the
// tick reads the text three times), so this costs only a look at the
// window's own words, and asks for the modifier keys only on those two keys.
LRESULT CALLBACK SpinnerKeysProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* field = reinterpret_cast<TEdit*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (message == WM_KEYDOWN && (wparam == VK_UP || wparam == VK_DOWN) && field->OnArrowKey &&
      GetKeyState(VK_SHIFT) >= 0 && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0) {
    field->OnArrowKey(wparam == VK_UP ? +1 : -1);
    return 0;
  }
  return CallWindowProcW(field->EditProcedure(), window, message, wparam, lparam);
}

}  // namespace

void TEdit::Create(HWND parent, const ControlPlace& place, int id, HFONT font, const std::string& text) {
  CreateHandle(parent, L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, place, id, font, WideFromUtf8(text));
  SetWindowLongPtrW(Handle(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  edit_procedure_ = reinterpret_cast<void*>(
      SetWindowLongPtrW(Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SpinnerKeysProcedure)));
}

void TEdit::SetEnabled(bool enabled) {
  TWinControl::SetEnabled(enabled);
  if (OnEnabledChanged) OnEnabledChanged(enabled);
}

void TEdit::Command(unsigned code) {
  if (code == EN_CHANGE && OnChange) OnChange();
}

TEdit::Procedure TEdit::EditProcedure() const { return reinterpret_cast<Procedure>(edit_procedure_); }
