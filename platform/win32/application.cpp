#include "platform/application.h"

#include "wait_list.h"
#include "wide_text.h"

#include <windows.h>
#include <commctrl.h>

namespace {

TApplication TheApplication;

// Hands every message that is waiting to its window; false once the
// application is told to terminate.
bool DispatchWaitingMessages(HWND main_window) {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) return false;
    // Tab moves between the controls, as in a dialog.
    if (IsWindow(main_window) && IsDialogMessageW(main_window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return true;
}

}  // namespace

TApplication* Application = &TheApplication;

void TApplication::Initialize() {
  TakeTitle();
  const INITCOMMONCONTROLSEX controls{sizeof(INITCOMMONCONTROLSEX), ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
  InitCommonControlsEx(&controls);
}

void TApplication::Terminate() { PostQuitMessage(0); }

void TApplication::Run() {
  if (!MainForm()) return;
  TForm& main_form = *MainForm();
  // The task bar shows the main window's text: the application's title.
  SetWindowTextW(main_form.Handle(), WideFromUtf8(Title()).c_str());
  ShowWindow(main_form.Handle(), SW_SHOWNORMAL);
  UpdateWindow(main_form.Handle());

  std::vector<HANDLE> handles;
  std::vector<WaitSource*> waiting;
  for (;;) {
    handles.clear();
    waiting.clear();
    for (WaitSource* source : WaitSources())
      if (void* handle = source->WaitHandle()) {
        handles.push_back(handle);
        waiting.push_back(source);
      }
    const DWORD woken = MsgWaitForMultipleObjectsEx(static_cast<DWORD>(handles.size()), handles.data(), INFINITE,
                                                    QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (woken < WAIT_OBJECT_0 + handles.size()) waiting[woken - WAIT_OBJECT_0]->Signalled();
    // Input and paint messages after every tick too: ticks that run late
    // never starve them.
    if (!DispatchWaitingMessages(main_form.Handle())) break;
  }
  DestroyForms();
}

std::string TApplication::ExecutablePath() const {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) return Utf8FromWide(std::wstring_view(path.data(), length));
    path.resize(path.size() * 2);
  }
}

void TApplication::ShowErrorBox(const std::string& text) {
  TForm* owner = MainWindowOnScreen();
  MessageBoxW(owner ? owner->Handle() : nullptr, WideFromUtf8(text).c_str(), WideFromUtf8(Title()).c_str(),
              MB_OK | MB_ICONERROR);
}

TForm* TApplication::MainWindowOnScreen() const {
  TForm* main_form = MainForm();
  return main_form && main_form->Visible() ? main_form : nullptr;
}
