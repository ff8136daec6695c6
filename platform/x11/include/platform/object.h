// What handlers receive as their Sender: on FLTK, every component of a form
// but its timer is a widget.
#pragma once

#include <FL/Fl_Widget.H>

using TObject = Fl_Widget;
