#pragma once

class Fl_Widget;

// The window callback of a form: the desktop's close request closes it, but
// Escape, which FLTK also routes here, does not.
void CloseFormUnlessEscape(Fl_Widget* form);
