// An assistive tool's view of Project1 through MSAA, from another process:
// the window named "Project1" (its client area's object), then each of its
// controls, one line each:
//   NAME <tab> ROLE <tab> DEFAULT ACTION <tab> VALUE <tab> STATE
// (roles and states as the numbers of oleacc.h), in UTF-8.
// With "press NAME" it does the default action of the control so named.
// With "watch MILLISECONDS" it listens that long, out of context, for the
// value and state changes the program's controls tell and the focus moves
// among its windows (SetWinEventHook), and prints "ready", then for each,
// in the order told: value|state|focus <tab> NAME <tab> VALUE <tab> STATE
// (focus <tab> <tab> gone <tab> 0 for a window gone before it was read).
// Focus moves are read apart from the controls' changes: a control's read
// asks the program, which under Wine answers none while its error box is
// up, and the box's own focus must be read before the box goes.
#include <windows.h>
#include <oleacc.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr IID AccessibleId = {0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

std::string Utf8(const wchar_t* text) {
  if (!text) return "";
  const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
  std::string utf8(size > 0 ? size - 1 : 0, '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, -1, utf8.data(), size, nullptr, nullptr);
  return utf8;
}

// One of the object's texts of itself, taken over and freed; empty where it has none.
template <class Getter>
std::string TextOf(IAccessible* object, Getter getter) {
  VARIANT self;
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR text = nullptr;
  const HRESULT result = (object->*getter)(self, &text);
  std::string taken = SUCCEEDED(result) ? Utf8(text) : "";
  SysFreeString(text);
  return taken;
}

struct Seen {
  std::string name, action, value;
  long role = 0, state = 0;
  IAccessible* object = nullptr;
};

Seen Look(HWND window, long which) {
  Seen seen;
  if (FAILED(AccessibleObjectFromWindow(window, which, AccessibleId, reinterpret_cast<void**>(&seen.object))))
    return seen;
  seen.name = TextOf(seen.object, &IAccessible::get_accName);
  seen.action = TextOf(seen.object, &IAccessible::get_accDefaultAction);
  seen.value = TextOf(seen.object, &IAccessible::get_accValue);
  VARIANT self;
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  VARIANT answer;
  VariantInit(&answer);
  if (SUCCEEDED(seen.object->get_accRole(self, &answer)) && answer.vt == VT_I4) seen.role = answer.lVal;
  VariantInit(&answer);
  if (SUCCEEDED(seen.object->get_accState(self, &answer)) && answer.vt == VT_I4) seen.state = answer.lVal;
  return seen;
}

HWND program_window = nullptr;

DWORD program_process = 0;

struct Event {
  DWORD kind;
  HWND window;
  LONG object, child;
};
std::vector<Event> events;  // told, not read yet

// The controls' changes, read in order on a thread of their own.
std::vector<Event> changes;
CRITICAL_SECTION changes_lock, print_lock;
HANDLE changes_waiting, watch_over;

// Events are only noted as they come and read one at a time after: reading
// one asks the program, and the events that come meanwhile would otherwise
// be read inside it, and printed before it.
void CALLBACK Told(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child, DWORD, DWORD) {
  events.push_back({event, window, object, child});
}

bool OfTheProgram(HWND window) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  return window && process == program_process;
}

void Print(const char* kind, const Seen& seen) {
  EnterCriticalSection(&print_lock);
  std::printf("%s\t%s\t%s\t%ld\n", kind, seen.name.c_str(), seen.value.c_str(), seen.state);
  std::fflush(stdout);
  LeaveCriticalSection(&print_lock);
}

void ReadChange(const Event& event) {
  const Seen seen = Look(event.window, OBJID_CLIENT);
  Print(event.kind == EVENT_OBJECT_VALUECHANGE ? "value" : "state", seen);
  if (seen.object) seen.object->Release();
}

DWORD WINAPI ReadChanges(void*) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  for (;;) {
    const HANDLE wake[] = {changes_waiting, watch_over};
    const DWORD woken = WaitForMultipleObjects(2, wake, FALSE, INFINITE);
    for (;;) {
      EnterCriticalSection(&changes_lock);
      const bool any = !changes.empty();
      const Event next = any ? changes.front() : Event{};
      if (any) changes.erase(changes.begin());
      LeaveCriticalSection(&changes_lock);
      if (!any) break;
      ReadChange(next);
    }
    if (woken == WAIT_OBJECT_0 + 1) break;
  }
  CoUninitialize();
  return 0;
}

void Read(const Event& event) {
  if (event.object != OBJID_CLIENT || event.child != CHILDID_SELF) return;
  if (event.kind == EVENT_OBJECT_FOCUS) {
    // Any window of the program's, its box's too; one gone before it is
    // read is told so.
    if (!IsWindow(event.window)) {
      Print("focus", Seen{"", "", "gone"});
      return;
    }
    if (!OfTheProgram(event.window)) return;
    const Seen seen = Look(event.window, OBJID_CLIENT);
    Print("focus", seen);
    if (seen.object) seen.object->Release();
  } else if ((event.kind == EVENT_OBJECT_VALUECHANGE || event.kind == EVENT_OBJECT_STATECHANGE) &&
             IsChild(program_window, event.window)) {
    EnterCriticalSection(&changes_lock);
    changes.push_back(event);
    LeaveCriticalSection(&changes_lock);
    SetEvent(changes_waiting);
  }
}

int Watch(DWORD milliseconds) {
  HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_FOCUS, EVENT_OBJECT_VALUECHANGE, nullptr, Told, 0, 0,
                                       WINEVENT_OUTOFCONTEXT);
  if (!hook) return 3;
  InitializeCriticalSection(&changes_lock);
  InitializeCriticalSection(&print_lock);
  changes_waiting = CreateEventW(nullptr, FALSE, FALSE, nullptr);
  watch_over = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  const HANDLE reader = CreateThread(nullptr, 0, ReadChanges, nullptr, 0, nullptr);
  std::printf("ready\n");
  std::fflush(stdout);
  const DWORD until = GetTickCount() + milliseconds;
  for (DWORD now = GetTickCount(); static_cast<LONG>(until - now) > 0; now = GetTickCount()) {
    MsgWaitForMultipleObjects(0, nullptr, FALSE, until - now, QS_ALLINPUT);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    while (!events.empty()) {
      const Event next = events.front();
      events.erase(events.begin());
      Read(next);
    }
  }
  UnhookWinEvent(hook);
  // The changes told until now are read still, however late the program answers.
  SetEvent(watch_over);
  WaitForSingleObject(reader, INFINITE);
  return 0;
}

BOOL CALLBACK AddChild(HWND child, LPARAM children) {
  reinterpret_cast<std::vector<HWND>*>(children)->push_back(child);
  return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  HWND window = FindWindowW(nullptr, L"Project1");
  if (!window) {
    std::fprintf(stderr, "no window named Project1\n");
    return 2;
  }
  program_window = window;
  GetWindowThreadProcessId(window, &program_process);
  if (argc == 3 && std::wstring(argv[1]) == L"watch") return Watch(static_cast<DWORD>(_wtoi(argv[2])));
  std::vector<HWND> children;
  EnumChildWindows(window, AddChild, reinterpret_cast<LPARAM>(&children));
  if (argc == 3 && std::wstring(argv[1]) == L"press") {
    const std::string wanted = Utf8(argv[2]);
    for (HWND child : children) {
      Seen seen = Look(child, OBJID_CLIENT);
      if (seen.object && seen.name == wanted) {
        VARIANT self;
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        return SUCCEEDED(seen.object->accDoDefaultAction(self)) ? 0 : 3;
      }
    }
    std::fprintf(stderr, "no control named %s\n", wanted.c_str());
    return 2;
  }
  const Seen main_window = Look(window, OBJID_CLIENT);
  std::printf("%s\t%ld\t%s\t%s\t%ld\n", main_window.name.c_str(), main_window.role, main_window.action.c_str(),
              main_window.value.c_str(), main_window.state);
  for (HWND child : children) {
    const Seen seen = Look(child, OBJID_CLIENT);
    std::printf("%s\t%ld\t%s\t%s\t%ld\n", seen.name.c_str(), seen.role, seen.action.c_str(), seen.value.c_str(),
                seen.state);
  }
  return 0;
}
