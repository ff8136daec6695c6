// A property of the running install, read for the installer's custom
// actions.
#include "msi_property.h"

#include <msiquery.h>

std::wstring MsiProperty(MSIHANDLE install, const wchar_t* name) {
  DWORD length = 0;
  wchar_t empty[1] = L"";
  // Asks with no room, so the installer answers ERROR_MORE_DATA and the length without its
  // terminator: 7 for C:\App\, hence 8 characters below, cut back to 7.
  if (MsiGetPropertyW(install, name, empty, &length) != ERROR_MORE_DATA) return std::wstring();
  std::wstring value(length + 1, L'\0');
  length = static_cast<DWORD>(value.size());
  if (MsiGetPropertyW(install, name, value.data(), &length) != ERROR_SUCCESS) return std::wstring();
  value.resize(length);
  return value;
}

void TellError(MSIHANDLE install, const wchar_t* text) {
  // PMSIHANDLE closes the record on return.
  PMSIHANDLE record = MsiCreateRecord(1);
  // Field 0 is the record's format string, so square brackets in the text can be taken as field
  // references.
  MsiRecordSetStringW(record, 0, text);
  MsiProcessMessage(install, INSTALLMESSAGE_ERROR, record);
}
