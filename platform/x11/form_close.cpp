/*
 * Hides the form unless the current event is an Escape shortcut.
 */
#include "platform/x11/form_close.h"

#include <FL/Fl.H>
#include <FL/Fl_Widget.H>

void CloseFormUnlessEscape(Fl_Widget* form) {
  if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
  form->hide();
}
