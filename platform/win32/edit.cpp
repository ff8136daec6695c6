#include "platform/win32/edit.h"

#include "platform/win32/wide_text.h"

#include <windows.h>
#include <commctrl.h>

namespace {

// Up and Down without a modifier step the spinner; everything else is the
// EDIT's own.
LRESULT CALLBACK ArrowKeys(HWND window, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR data) {
  auto* field = reinterpret_cast<TEdit*>(data);
  const bool modified = GetKeyState(VK_SHIFT) < 0 || GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0;
  if (message == WM_KEYDOWN && (wparam == VK_UP || wparam == VK_DOWN) && !modified && field->OnArrowKey) {
    field->OnArrowKey(wparam == VK_UP ? +1 : -1);
    return 0;
  }
  if (message == WM_NCDESTROY) RemoveWindowSubclass(window, ArrowKeys, 0);
  return DefSubclassProc(window, message, wparam, lparam);
}

}  // namespace

void TEdit::Create(HWND parent, const ControlPlace& place, int id, HFONT font, const std::string& text) {
  CreateHandle(parent, L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, place, id, font, WideFromUtf8(text));
  SetWindowSubclass(Handle(), ArrowKeys, 0, reinterpret_cast<DWORD_PTR>(this));
}
