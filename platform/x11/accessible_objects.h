// The ATK objects that stand for the program's windows and controls: a
// frame for a window, an alert for the error box with its message as a
// label, a spin button for a field with a spinner attached (its value, its
// text with its caret and selection, the increment and decrement actions;
// it works while either the field or its arrows do, and is editable while
// the field is), a push button whose action
// clicks it, and a toggle button, a push button that reads as pressed
// while a timer of its form runs. Each reads the widget it stands for
// whenever it is asked, and tells the bus what has changed when asked to.
#pragma once

#include <atk/atk.h>

#include <string>
#include <vector>

class Fl_Widget;
class TTimer;
class TUpDown;

struct AccessibleWidget {
  enum Kind { Application, Frame, Alert, Label, SpinButton, PushButton, ToggleButton } kind;
  Fl_Widget* widget = nullptr;          // none for the application, and once the widget is gone
  TUpDown* spinner = nullptr;           // a spin button's arrows
  const TTimer* pressed_while = nullptr;  // a toggle button's timer
  std::string locale;                   // of its text, where it differs from the program's
  std::vector<AtkObject*> children;
  int index_in_parent = -1;
  // What the bus is told of the widget: a window's activation, a control's
  // focus, enabled state and pressed state, whether the field takes typing,
  // its text, its caret and selection (in characters), and where its
  // spinner stands.
  struct State {
    bool focused = false, enabled = true, active = false, pressed = false, editable = false;
    std::string text;
    int caret = 0, selection_start = 0, selection_end = 0;
    int step = 0;
    bool operator==(const State&) const = default;
  };
  State told;  // what the bus was last told
};

// An ATK object of the widget's kind, with its role and name, the last
// child of parent (when there is one). The object owns the widget's
// record from now on.
AtkObject* MakeAccessibleObject(AccessibleWidget* widget, AtkRole role, const std::string& name, AtkObject* parent);

AccessibleWidget& WidgetOf(AtkObject* object);

// Tells the bus, through the object's signals, what changed of its widget
// since it was last told: a window's activation, a control's focus and
// enabled state, a toggle's pressed state, the field's editable state,
// text, value, caret and selection. Whether anything had.
bool TellChanges(AtkObject* object);
// Tells the bus at once, as they come, what changed of the text, number,
// caret and selection of a field that has kept the keyboard: a screen
// reader reads them against the key that made them. Whether anything had.
bool TellEdits(AtkObject* object);
// Whether TellChanges would tell anything now.
bool HasChanges(AtkObject* object);

// What the object's window activation and focus were last told is
// forgotten: the next TellChanges tells them as they are.
void ForgetToldActivationAndFocus(AtkObject* object);

// The object stands for nothing any more (its widget is going): it is
// defunct, and a window says it was deactivated and destroyed.
void TellGone(AtkObject* object);
