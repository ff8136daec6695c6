// What the form's description says of each control for assistive
// technology (runtime/accessible_description.h), found by its name among
// the form's parts: the control, the timer a toggle reads as pressed while
// and the control it is paired with; and the form's language. Read by the
// program at every start (a wrong description fails the start) and by the
// accessibility module, which finds it in the program.
#pragma once

#include "runtime/accessible_description.h"

#include <map>
#include <string>

class Fl_Widget;
class TForm;
class TTimer;

struct DescribedControl {
  AccessibleDescription description;
  const TTimer* pressed_while = nullptr;
  Fl_Widget* paired = nullptr;
};

struct DescribedForm {
  std::string language;
  std::map<const Fl_Widget*, DescribedControl> controls;
};

DescribedForm Described(const TForm& form);
