// The form's window procedure: the messages of the window and, through
// it, of its controls.
#include "platform/form.h"

#include <windows.h>

std::intptr_t __stdcall TForm::WindowProc(HWND window, unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
  if (message == WM_NCCREATE) {
    auto* form = static_cast<TForm*>(reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams);
    form->handle_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  auto* form = reinterpret_cast<TForm*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (!form) return DefWindowProcW(window, message, wparam, lparam);
  return form->Message(message, wparam, lparam);
}

std::intptr_t TForm::Message(unsigned message, std::uintptr_t wparam, std::intptr_t lparam) {
  const auto control_of = [this](HWND child) -> TWinControl* {
    for (const auto& made : controls_.All())
      if (made.control->Handle() == child) return made.control.get();
    return nullptr;
  };
  switch (message) {
    case WM_COMMAND:
      // Dialog keys send IDOK and IDCANCEL with no control: Enter and Escape do nothing here.
      if (TWinControl* control = control_of(reinterpret_cast<HWND>(lparam))) control->Command(HIWORD(wparam));
      return 0;
    case WM_NOTIFY: {
      const auto* header = reinterpret_cast<const NMHDR*>(lparam);
      if (TWinControl* control = control_of(header->hwndFrom)) return control->Notify(header);
      return 0;
    }
    case WM_ACTIVATE:
      // The keyboard goes back where it was, or, the first time, to the first control in tab order.
      if (LOWORD(wparam) == WA_INACTIVE) {
        focused_ = GetFocus();
      } else {
        HWND target = focused_ && IsChild(handle_, focused_) ? focused_ : GetNextDlgTabItem(handle_, nullptr, FALSE);
        if (target) SetFocus(target);
      }
      return 0;
    case WM_CLOSE:  // Alt+F4, the task bar's Close
      Close();
      return 0;
    // The system's close request, for a sign-out or for an installer that
    // replaces or removes the program's files (as the Restart Manager and
    // the package send it, ENDSESSION_CLOSEAPP): the program has nothing to
    // save, so it agrees, and closes.
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_ENDSESSION:
      if (wparam) Close();
      return 0;
    default:
      return DefWindowProcW(handle_, message, wparam, lparam);
  }
}
