// What the form's description says of each control for assistive
// technology, found by its name among the form's parts: its name, and for
// a toggle the timer it reads as pressed while; and the form's language.
// Read by the program at every start (a wrong description fails the start)
// and by the accessibility module, which finds it in the program.
#pragma once

#include <map>
#include <string>

class Fl_Widget;
class TForm;
class TTimer;

struct DescribedControl {
  std::string name;  // empty: the control's own label stands
  const TTimer* pressed_while = nullptr;
};

struct DescribedForm {
  std::string language;
  std::map<const Fl_Widget*, DescribedControl> controls;
};

DescribedForm Described(const TForm& form);
