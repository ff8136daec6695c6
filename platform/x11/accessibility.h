// The main window and its controls for assistive technology (a screen
// reader), on the desktop's accessibility bus (AT-SPI) through ATK and its
// bridge: FLTK 1.3 exposes nothing of its own. The window is a frame named
// with the application's title; a field with a spinner attached is one spin
// button, with its value, text and the increment and decrement actions;
// buttons are push buttons whose action clicks them. Names come from the
// form's description. Without an accessibility bus none of it starts, and
// the program runs as it would without it.
#pragma once

#include <string>

class TForm;

// Puts the form on the bus as the application's main window, with the
// application's title; true when a bus took it.
bool StartAccessibility(TForm& form, const std::string& title);

// After every turn of the event loop: tells the bus what changed (the
// keyboard focus, a control's state, the field's text, the window's
// activation). Does nothing when the bus is not there.
void AccessibilityCatchUp();

void StopAccessibility();
