// The start/stop button: a BUTTON whose hot look follows the pointer
// without the common controls' 1 ms polling.
#include "platform/button.h"

#include "wide_text.h"

#include <windows.h>
#include <commctrl.h>

namespace {

// Once the button has shown itself hot, it only needs to learn when the
// pointer leaves. The common-controls button asks for both with a hover time
// of 1 ms, which Wine serves by polling the pointer with a 1 ms system timer
// for as long as the pointer rests on the button: a timer message and a hit
// test at every tick of the animation. Asking again for the leave alone, at
// the system's hover time, stops that; on Windows, which tracks the pointer
// without polling, it changes nothing.
LRESULT CALLBACK HoverTrackingProcedure(HWND button, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR, DWORD_PTR) {
  const LRESULT result = DefSubclassProc(button, message, wparam, lparam);
  if (message == WM_MOUSEHOVER) {
    TRACKMOUSEEVENT leave{sizeof leave, TME_LEAVE, button, HOVER_DEFAULT};
    TrackMouseEvent(&leave);
  }
  return result;
}

}  // namespace

void TButton::Create(HWND parent, const ControlPlace& place, int id, HFONT font, const std::string& caption) {
  CreateHandle(parent, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0, place, id, font, WideFromUtf8(caption));
  SetWindowSubclass(Handle(), HoverTrackingProcedure, 0, 0);
}

void TButton::Command(unsigned code) {
  if (code == BN_CLICKED && OnClick) OnClick(this);
}
