// The main window, its controls and the error box for assistive technology
// (a screen reader), on the desktop's accessibility bus (AT-SPI) through
// ATK and its bridge: FLTK 1.3 exposes nothing of its own. The window is a
// frame named with the application's title; a field with a spinner
// attached is one spin button, with its value, text and the increment and
// decrement actions; buttons are push buttons whose action clicks them,
// and a button that starts a timer reads as pressed while it runs; the
// error box is an alert. Names come from the form's description. What
// changes is told before the program next waits. None of it is loaded until
// the session bus says an assistive technology is on, at the start or later;
// until then the program runs as it would without it.
#pragma once

#include <string>

class Fl_Widget;
class Fl_Window;
class TForm;

// Reads the form's description (its components' records), as every layer
// does when it makes a form: throws what a wrong one gets elsewhere (a
// glyph strip of no image, say), so that it fails the start here too.
void CheckFormDescription(const TForm& form);

// Puts the form on the bus as the application's main window, with the
// application's title, once an assistive technology is on.
void StartAccessibility(TForm& form, const std::string& title);

void StopAccessibility();

// An error box on the bus while this lives: an alert named with the box's
// title, its message a label (which screen readers read with an alert),
// its button
// "OK". Nothing when the bus is not there.
class AccessibleAlert {
public:
  AccessibleAlert(Fl_Window& box, Fl_Widget& message_widget, const std::string& message, Fl_Widget& ok);
  ~AccessibleAlert();
  AccessibleAlert(const AccessibleAlert&) = delete;
  AccessibleAlert& operator=(const AccessibleAlert&) = delete;
};
