// The ATK objects that stand for the program's windows and controls: a
// frame for a window, a spin button for a field with a spinner attached
// (its value, its text, the increment and decrement actions), a push button
// whose action clicks it. Each reads the widget it stands for whenever it
// is asked, and tells the bus what has changed when asked to.
#pragma once

#include <atk/atk.h>

#include <string>
#include <vector>

class Fl_Widget;
class TUpDown;

struct AccessibleWidget {
  enum Kind { Application, Frame, SpinButton, PushButton } kind;
  Fl_Widget* widget = nullptr;  // the window, the field or the button; none for the application
  TUpDown* spinner = nullptr;   // a spin button's arrows
  std::vector<AtkObject*> children;
  int index_in_parent = -1;
  // What the bus was last told.
  struct {
    bool focused = false, enabled = true, active = false;
    std::string text;
  } told;
};

// An ATK object of the widget's kind, with its role and name, the last
// child of parent (when there is one).
AtkObject* MakeAccessibleObject(AccessibleWidget& widget, AtkRole role, const std::string& name, AtkObject* parent);

AccessibleWidget& WidgetOf(AtkObject* object);

// Tells the bus, through the object's signals, what changed of its widget
// since it was last told: the window's activation, a control's focus and
// enabled state, the field's text and value. Whether anything had.
bool TellChanges(AtkObject* object);
