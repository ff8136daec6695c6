// The package's custom action that refuses, with a message, a plain install
// of another build of the installed version. Every build of a version is
// the same product; Windows refuses such a package before any action runs,
// but an installer may instead run the installed build's own package and
// repair that: the new files would never come, yet the install would say it
// succeeded (as Wine's does). With REINSTALL=ALL REINSTALLMODE=vamus the new
// build replaces the installed one, and this action is not run.
#include "msi_property.h"

#include <windows.h>
#include <msi.h>
#include <msiquery.h>

#include <string>

namespace {

// The package code (the summary's revision number) of the package the user opened.
std::wstring OpenedPackageCode(const std::wstring& path) {
  MSIHANDLE summary = 0;
  if (MsiGetSummaryInformationW(0, path.c_str(), 0, &summary) != ERROR_SUCCESS) return std::wstring();
  constexpr UINT RevisionNumber = 9;
  UINT type = 0;
  INT integer = 0;
  FILETIME time{};
  wchar_t code[64] = L"";
  DWORD length = 64;
  const UINT read = MsiSummaryInfoGetPropertyW(summary, RevisionNumber, &type, &integer, &time, code, &length);
  MsiCloseHandle(summary);
  return read == ERROR_SUCCESS ? std::wstring(code, length) : std::wstring();
}

}  // namespace

extern "C" __declspec(dllexport) UINT __stdcall RefuseAnotherBuild(MSIHANDLE install) {
  const std::wstring opened = OpenedPackageCode(MsiProperty(install, L"OriginalDatabase"));
  if (opened.empty() || CompareStringOrdinal(opened.c_str(), -1, MsiProperty(install, L"PackageCode").c_str(), -1,
                                             TRUE) == CSTR_EQUAL)
    return ERROR_SUCCESS;
  TellError(install,
            L"Another build of this version of Project1 is installed. To replace it, run: "
            L"msiexec /i Project1.msi REINSTALL=ALL REINSTALLMODE=vamus");
  return ERROR_INSTALL_FAILURE;
}
