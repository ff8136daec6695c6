// One component of a form description, read and checked once, the same on
// every layer: a plain record of its place, its text, its glyph, the
// handlers it names and what it is told as to assistive technology. A
// layer's maker turns a record into its own control and reads nothing of
// the description itself.
#pragma once

#include "runtime/form_description.h"

#include <string>

// Where a control stands in its description: its rectangle in the
// description's design pixels, and its place in the tab order.
struct DescribedPlace {
  int left = 0, top = 0, width = 0, height = 0, tab_order = 0;
};

struct DescribedComponent {
  enum class Kind { Edit, UpDown, Button, BitBtn, Timer };
  Kind kind = Kind::Edit;
  std::string name, class_name;
  DescribedPlace place;       // a control's; a timer has none
  std::string text;           // a field's text, a button's caption
  std::string accessible_name;  // what assistive technology calls it; empty: its caption stands
  // A spinner: the field it steps (empty: none), its range and position.
  std::string associate;
  int min = 0, max = 0, position = 0;
  // A bitmap button: its glyph strip's resource and how many images it holds.
  std::string glyph;
  int glyph_count = 0;
  std::string pressed_while;  // a button that is a toggle: the timer it reads as pressed while
  std::string press_action;   // a button: its press's name to assistive technology; empty: none given
  std::string on_click;       // the handler its click names; empty: none
  // A timer.
  bool enabled = false;
  int interval_ms = 0;
  std::string on_timer;
};

// Reads every property the object's class has and checks each: the
// property errors of FormObject (missing, no integer, not True or False,
// one nobody reads), EReadError for a value out of its range (a spinner
// that wraps, a glyph strip of other than 1 or 2 images, a position
// outside its range), EResNotFound for a class no form has.
DescribedComponent ReadComponent(const FormObject& object);
