// The form base on FLTK: a borderless window, closed by the desktop's
// request but not by Escape.
#include "platform/form.h"

#include <FL/Fl.H>

TForm::TForm(int x, int y, int w, int h, const char* caption) : Fl_Window(x, y, w, h, caption) {
  callback(CloseRequested);
}

TForm::TForm(int w, int h, const char* caption) : Fl_Window(w, h, caption) { callback(CloseRequested); }

void TForm::Close() {
  hide();
  if (OnClose) OnClose();
}

void TForm::CloseRequested(Fl_Widget* form, void*) {
  // FLTK sends Escape here too; it must not close the form.
  if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
  static_cast<TForm*>(form)->Close();
}
