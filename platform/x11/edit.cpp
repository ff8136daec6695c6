// The count field: an FLTK input whose Up and Down step its spinner.
#include "platform/edit.h"

#include <FL/Fl.H>

TEdit::TEdit(int x, int y, int w, int h, const char* label) : Fl_Input(x, y, w, h, label) {}

void TEdit::SetEnabled(bool enabled) {
  if (enabled) activate();
  else deactivate();
  if (OnEnabledChanged) OnEnabledChanged(enabled);
}

int TEdit::handle(int event) {
  if (event == FL_KEYBOARD && OnArrowKey && !Fl::event_state(FL_SHIFT | FL_CTRL | FL_ALT | FL_META)) {
    if (Fl::event_key() == FL_Up) return OnArrowKey(+1), 1;
    if (Fl::event_key() == FL_Down) return OnArrowKey(-1), 1;
  }
  const int handled = Fl_Input::handle(event);
  // The keyboard taken (at the start, from the spinner, after a box)
  // selects the whole text, as FLTK's Tab and GTK's entry do: a count typed
  // at once replaces the one shown. A click's own caret comes after it.
  if (event == FL_FOCUS && handled) position(size(), 0);
  return handled;
}
