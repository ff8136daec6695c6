// The program's error box on X11.
#pragma once

#include <string>

class Fl_Window;

// A modal message box with the error icon and a single OK button, centred
// over its owner, or placed by the window manager when there is none.
// Returns when the user dismisses it; until then no other window takes input.
void ShowErrorBox(const std::string& title, const std::string& text, const Fl_Window* owner);
