// The package's custom action that closes the installed program before its
// files are replaced or removed: every main window of a running
// [INSTALLDIR]Project1.exe gets the system's close request for an installer
// (WM_QUERYENDSESSION, then WM_ENDSESSION, with ENDSESSION_CLOSEAPP), as the
// Restart Manager sends it; then the action waits for those processes to
// end. One that is still there after the wait fails the install, with a
// message, before any file has gone.
#include "msi_property.h"

#include <windows.h>
#include <msi.h>
#include <msiquery.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr DWORD AnswerMs = 5000;  // for each of the two messages
constexpr DWORD EndMs = 10000;    // for all the processes to end

std::wstring ImagePath(HANDLE process) {
  std::wstring path(MAX_PATH * 4, L'\0');
  DWORD length = static_cast<DWORD>(path.size());
  if (!QueryFullProcessImageNameW(process, 0, path.data(), &length)) return std::wstring();
  path.resize(length);
  return path;
}

struct Search {
  std::wstring program;  // the installed executable's full path
  std::vector<HWND> windows;
  std::vector<HANDLE> processes;  // one handle each, to wait on
  std::vector<DWORD> ids;
};

BOOL CALLBACK Visit(HWND window, LPARAM context) {
  auto& search = *reinterpret_cast<Search*>(context);
  DWORD id = 0;
  GetWindowThreadProcessId(window, &id);
  if (!id || id == GetCurrentProcessId()) return TRUE;
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION | SYNCHRONIZE, FALSE, id);
  if (!process) return TRUE;
  if (CompareStringOrdinal(ImagePath(process).c_str(), -1, search.program.c_str(), -1, TRUE) != CSTR_EQUAL) {
    CloseHandle(process);
    return TRUE;
  }
  search.windows.push_back(window);
  if (std::find(search.ids.begin(), search.ids.end(), id) != search.ids.end()) {
    CloseHandle(process);  // a process met at another of its windows
  } else {
    search.ids.push_back(id);
    search.processes.push_back(process);
  }
  return TRUE;
}

}  // namespace

extern "C" __declspec(dllexport) UINT __stdcall CloseRunningProgram(MSIHANDLE install) {
  Search search;
  search.program = MsiProperty(install, L"INSTALLDIR") + L"Project1.exe";
  EnumWindows(Visit, reinterpret_cast<LPARAM>(&search));
  for (HWND window : search.windows) {
    DWORD_PTR answer = 0;
    SendMessageTimeoutW(window, WM_QUERYENDSESSION, 0, ENDSESSION_CLOSEAPP, SMTO_ABORTIFHUNG, AnswerMs, &answer);
    SendMessageTimeoutW(window, WM_ENDSESSION, TRUE, ENDSESSION_CLOSEAPP, SMTO_ABORTIFHUNG, AnswerMs, &answer);
  }
  const DWORD started = GetTickCount();
  bool all_ended = true;
  for (HANDLE process : search.processes) {
    const DWORD spent = GetTickCount() - started;
    all_ended = WaitForSingleObject(process, spent < EndMs ? EndMs - spent : 0) == WAIT_OBJECT_0 && all_ended;
    CloseHandle(process);
  }
  if (all_ended) return ERROR_SUCCESS;
  TellError(install, L"Project1 is running and did not close. Close it, then try again.");
  return ERROR_INSTALL_FAILURE;
}
