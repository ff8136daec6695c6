#include "platform/button.h"

#include "wide_text.h"

#include <windows.h>

void TButton::Create(HWND parent, const ControlPlace& place, int id, HFONT font, const std::string& caption) {
  CreateHandle(parent, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0, place, id, font, WideFromUtf8(caption));
}

void TButton::Command(unsigned code) {
  if (code == BN_CLICKED && OnClick) OnClick(this);
}
