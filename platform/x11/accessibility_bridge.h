// What the accessibility layer's module (loaded by accessibility.cpp once an
// assistive technology is on) offers the program: the form put on the bus,
// taken off, and an error box on it while it is up. C names, looked up with
// dlsym; each holds the calls of accessibility.h.
#pragma once

#include <string>

class Fl_Widget;
class Fl_Window;
class TForm;

extern "C" {
using AccessibilityStart = bool(TForm& form, const std::string& title);
using AccessibilityStop = void();
using AccessibleAlertOpen = void(Fl_Window& box, Fl_Widget& message_widget, const std::string& message,
                                 Fl_Widget& ok);
using AccessibleAlertClose = void();

AccessibilityStart project1_accessibility_start;
AccessibilityStop project1_accessibility_stop;
AccessibleAlertOpen project1_accessible_alert_open;
AccessibleAlertClose project1_accessible_alert_close;
}
