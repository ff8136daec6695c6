// A property of the running install, as the custom actions read it.
#pragma once

#include <windows.h>
#include <msi.h>

#include <string>

// The property's value; empty when it has none.
std::wstring MsiProperty(MSIHANDLE install, const wchar_t* name);

// Tells the user TEXT as the installer tells an error: a message box where
// the install has its user interface, the log where it is silent.
void TellError(MSIHANDLE install, const wchar_t* text);
