// The Windows application object: the message loop, which waits on the
// timers' handles beside the messages, the error box and the program's end.
#include "platform/application.h"

#include "wait_list.h"
#include "wide_text.h"

#include <windows.h>
#include <commctrl.h>
#include <objbase.h>

namespace {

TApplication TheApplication;

// The handles of the wait sources that have one now, and those sources.
void CollectWaitHandles(std::vector<HANDLE>& handles, std::vector<WaitSource*>& sources) {
  handles.clear();
  sources.clear();
  for (WaitSource* source : WaitSources())
    if (void* handle = source->WaitHandle()) {
      handles.push_back(handle);
      sources.push_back(source);
    }
}

// Runs the wait sources whose handles are signalled already, without
// waiting: a tick that came due while input was queued runs before the input
// that came after it.
void RunSignalledWaitSources() {
  // Kept from message to message: the loop has one thread, and a message
  // then costs no allocation.
  static std::vector<HANDLE> handles;
  static std::vector<WaitSource*> sources;
  CollectWaitHandles(handles, sources);
  if (handles.empty()) return;
  const DWORD signalled = WaitForMultipleObjects(static_cast<DWORD>(handles.size()), handles.data(), FALSE, 0);
  if (signalled < WAIT_OBJECT_0 + handles.size()) sources[signalled - WAIT_OBJECT_0]->Signalled();
}

// Hands every message that is waiting to its window, each after the ticks
// that came due before it; false once the application is told to terminate.
bool DispatchWaitingMessages(HWND main_window) {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) return false;
    RunSignalledWaitSources();
    // Tab moves between the controls, as in a dialog.
    if (IsWindow(main_window) && IsDialogMessageW(main_window, &message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return true;
}

// Whether the loop is behind its timers: woken by one at once after the
// last tick ended, with no time spent waiting in between. Then the wait would
// never report the messages that are waiting, and the loop serves them after
// the tick; at other times the wait reports them itself, and a tick costs no
// look at the queue.
class Lateness {
public:
  Lateness() { QueryPerformanceFrequency(&frequency_); }
  void TickEnded() { QueryPerformanceCounter(&tick_ended_); }
  bool WokenAtOnce() const {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return (now.QuadPart - tick_ended_.QuadPart) * 2000 < frequency_.QuadPart;  // under 0.5 ms
  }

private:
  LARGE_INTEGER frequency_{}, tick_ended_{};
};

}  // namespace

TApplication* Application = &TheApplication;

void TApplication::Initialize() {
  TakeTitle();
  // The controls hand assistive technology COM objects from this thread.
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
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
  Lateness lateness;
  for (;;) {
    CollectWaitHandles(handles, waiting);
    const DWORD woken = MsgWaitForMultipleObjectsEx(static_cast<DWORD>(handles.size()), handles.data(), INFINITE,
                                                    QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (woken < WAIT_OBJECT_0 + handles.size()) {
      const bool behind = lateness.WokenAtOnce();
      waiting[woken - WAIT_OBJECT_0]->Signalled();
      lateness.TickEnded();
      if (!behind) continue;
    }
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
