// How the main window meets the desktop: it is named with the application's
// title and listed in task bars and window switchers, and its first control
// gets the keyboard without the window asking the window manager to be
// activated.
#pragma once

#include <FL/Fl_Window.H>

#include <string>

// Shows the form as the application's main window, named title. The title
// must outlive the window.
void ShowMainWindow(Fl_Window& form, const std::string& title);
