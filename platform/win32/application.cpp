#include "platform/win32/application.h"

#include "platform/win32/form.h"
#include "platform/win32/timer.h"
#include "platform/win32/wide_text.h"
#include "runtime/application_title.h"
#include "runtime/exception_report_text.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>

namespace {

TApplication TheApplication;

std::string ExecutablePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) return Utf8FromWide(std::wstring_view(path.data(), length));
    path.resize(path.size() * 2);
  }
}

void ShowErrorBox(const std::string& title, const std::string& text, HWND owner) {
  MessageBoxW(owner, WideFromUtf8(text).c_str(), WideFromUtf8(title).c_str(), MB_OK | MB_ICONERROR);
}

}  // namespace

TApplication* Application = &TheApplication;

void TApplication::Initialize() {
  title_ = ApplicationTitleFromPath(ExecutablePath());
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
  InitCommonControlsEx(&controls);
}

void TApplication::Run() {
  if (forms_.empty()) return;
  TForm& main_form = *forms_.front();
  // The task bar shows the main window's text: the application's title.
  SetWindowTextW(main_form.Handle(), WideFromUtf8(title_).c_str());
  ShowWindow(main_form.Handle(), SW_SHOWNORMAL);
  UpdateWindow(main_form.Handle());

  std::vector<HANDLE> due;
  std::vector<TTimer*> due_timers;
  for (;;) {
    due.clear();
    due_timers.clear();
    for (TTimer* timer : timers_)
      if (void* handle = timer->DueHandle()) {
        due.push_back(handle);
        due_timers.push_back(timer);
      }
    const DWORD woken = MsgWaitForMultipleObjectsEx(static_cast<DWORD>(due.size()), due.data(), INFINITE,
                                                    QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (woken < WAIT_OBJECT_0 + due.size()) {
      due_timers[woken - WAIT_OBJECT_0]->Elapsed();
      continue;
    }
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) {
        forms_.clear();  // the forms go, and their controls with them
        return;
      }
      // Tab moves between the controls, as in a dialog.
      if (IsWindow(main_form.Handle()) && IsDialogMessageW(main_form.Handle(), &message)) continue;
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
  }
}

void TApplication::HandleException(std::exception_ptr error) {
  if (const auto text = ExceptionReport(error)) {
    TForm* owner = MainWindowOnScreen();
    ShowErrorBox(title_, *text, owner ? owner->Handle() : nullptr);
  }
}

int TApplication::ReportStartupFailure(std::exception_ptr error) {
  if (title_.empty()) title_ = ApplicationTitleFromPath(ExecutablePath());
  const std::string text = ExceptionReport(error).value_or("Start-up aborted.");
  std::fprintf(stderr, "%s: %s\n", title_.c_str(), text.c_str());
  std::fflush(stderr);
  TForm* owner = MainWindowOnScreen();
  ShowErrorBox(title_, text, owner ? owner->Handle() : nullptr);
  return 1;
}

void TApplication::RemoveTimer(TTimer* timer) { timers_.erase(std::remove(timers_.begin(), timers_.end(), timer), timers_.end()); }

void TApplication::FormDestroyed(TForm* form) {
  // Closing the main window ends the application.
  if (!forms_.empty() && forms_.front().get() == form && !main_window_closed_) {
    main_window_closed_ = true;
    PostQuitMessage(0);
  }
}

TForm* TApplication::MainWindowOnScreen() const {
  if (forms_.empty() || main_window_closed_ || !forms_.front()->Visible()) return nullptr;
  return forms_.front().get();
}
