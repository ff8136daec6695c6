#pragma once

#include <string>

// A modal message box with the error icon and a single OK button. Returns
// when the user dismisses it; until then no other window takes input.
void ShowErrorBox(const std::string& title, const std::string& text);
