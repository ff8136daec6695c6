#include "platform/up_down.h"

#include "platform/edit.h"
#include "runtime/spinner_step.h"

#include <windows.h>
#include <commctrl.h>

namespace {

// GetKeyState is negative while a key is down.
bool NoModifier() { return GetKeyState(VK_SHIFT) >= 0 && GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0; }

// The keys and the focus box of a spinner that has the keyboard; every
// other message goes to the up-down's own procedure.
LRESULT CALLBACK SpinnerProcedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  auto* spinner = reinterpret_cast<TUpDown*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  const auto own = spinner->UpDownProcedure();
  switch (message) {
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS;  // not the dialog's moves between controls
    case WM_KEYDOWN:
      if ((wparam == VK_UP || wparam == VK_DOWN) && NoModifier()) {
        spinner->Step(wparam == VK_UP ? +1 : -1);
        return 0;
      }
      break;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
      InvalidateRect(window, nullptr, TRUE);
      break;
    case WM_PAINT: {
      // The control paints first, because the focus box is drawn by XOR over the finished picture.
      const LRESULT painted = CallWindowProcW(own, window, message, wparam, lparam);
      if (GetFocus() == window) {
        RECT inside;
        GetClientRect(window, &inside);
        InflateRect(&inside, -2, -2);
        HDC dc = GetDC(window);
        DrawFocusRect(dc, &inside);
        ReleaseDC(window, dc);
      }
      return painted;
    }
    default:
      break;
  }
  return CallWindowProcW(own, window, message, wparam, lparam);
}

}  // namespace

void TUpDown::Create(HWND parent, const ControlPlace& place, int id, int minimum, int maximum, int position) {
  minimum_ = minimum;
  maximum_ = maximum;
  position_ = position;
  CreateHandle(parent, UPDOWN_CLASSW, UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, place, id, nullptr);
  SetWindowLongPtrW(Handle(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  up_down_procedure_ = reinterpret_cast<void*>(
      SetWindowLongPtrW(Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SpinnerProcedure)));
  SendMessageW(Handle(), UDM_SETRANGE32, static_cast<WPARAM>(minimum), static_cast<LPARAM>(maximum));
  SendMessageW(Handle(), UDM_SETPOS32, 0, static_cast<LPARAM>(position));
  // Wine's up-down widens itself to the system's default (16) as it is
  // made: it goes back to the description's size.
  SetWindowPos(Handle(), nullptr, 0, 0, place.width, place.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TUpDown::Associate(TEdit* field) {
  field_ = field;
  field_->OnArrowKey = [this](int delta) { Step(delta); };
  field_->OnEnabledChanged = [this](bool enabled) { TakeTheKeyboard(!enabled); };
}

void TUpDown::TakeTheKeyboard(bool take) {
  const LONG_PTR style = GetWindowLongPtrW(Handle(), GWL_STYLE);
  SetWindowLongPtrW(Handle(), GWL_STYLE, take ? style | WS_TABSTOP : style & ~static_cast<LONG_PTR>(WS_TABSTOP));
}

TUpDown::Procedure TUpDown::UpDownProcedure() const { return reinterpret_cast<Procedure>(up_down_procedure_); }

void TUpDown::Step(int delta) {
  position_ = StepSpinner(field_, position_, delta, minimum_, maximum_);
  SendMessageW(Handle(), UDM_SETPOS32, 0, static_cast<LPARAM>(position_));
}

std::intptr_t TUpDown::Notify(const void* header) {
  const auto* change = static_cast<const NMUPDOWN*>(header);
  if (change->hdr.code != UDN_DELTAPOS) return 0;
  // Only the sign counts: a held arrow that has sped up to an iDelta of 5 still steps by 1.
  Step(change->iDelta > 0 ? +1 : -1);
  return 1;  // the step is ours: the control keeps its own position out of it
}
