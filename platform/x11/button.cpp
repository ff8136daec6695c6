// The push button's keys: Return, or Enter on the keypad, presses it while
// it has the keyboard, as Space does; everything else is FLTK's.
#include "platform/button.h"

#include <FL/Fl.H>

TButton::TButton(int x, int y, int w, int h, const char* label) : Fl_Button(x, y, w, h, label) {}

int TButton::handle(int event) {
  const bool modified = Fl::event_state() & (FL_SHIFT | FL_CTRL | FL_ALT | FL_META);
  if (event == FL_KEYBOARD && Fl::focus() == this && !modified &&
      (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter)) {
    set_changed();
    if (when() & (FL_WHEN_CHANGED | FL_WHEN_RELEASE)) do_callback();
    return 1;
  }
  return Fl_Button::handle(event);
}
