// What an ATK object of this program stands for: the record of its widget
// (its kind, the spinner attached to a field, the timer a toggle reads as
// pressed while, its children) and what it reads of that widget as it is
// now: focus, enabled, pressed, a field's text, caret, selection and
// number, a window's activation.
#pragma once

#include "runtime/accessible_description.h"

#include <atk/atk.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

class Fl_Widget;
class TEdit;
class TTimer;
class TUpDown;

struct AccessibleWidget {
  enum Kind { Application, Frame, Alert, Label, SpinButton, PushButton, ToggleButton } kind;
  Fl_Widget* widget = nullptr;          // none for the application, and once the widget is gone
  TUpDown* spinner = nullptr;           // a spin button's arrows
  const TTimer* pressed_while = nullptr;  // a toggle button's timer
  std::vector<AccessibleAction> actions;  // what it can be asked to do, as its description says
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

TEdit& FieldOf(const AccessibleWidget& widget);

// The count a spin button's text shows, within its spinner's bounds, by the
// rule the program reads the count with; nothing for any other text.
std::optional<int> CountOf(const AccessibleWidget& widget);
// Its number: the count, or NaN, no number, for any other text.
double ValueOf(const AccessibleWidget& widget);
// Its value's text: the field's text, a blank for an empty field (a screen
// reader takes an empty value text for none, and says a number instead).
std::string ValueTextOf(const AccessibleWidget& widget);

// A spin button has the keyboard in its field, or, while the field is
// greyed, in its arrows.
bool IsFocused(const AccessibleWidget& widget);
// Whether the control works: a spin button while its field or its
// arrows do (the field greyed while the figure runs is only not editable).
bool IsEnabled(const AccessibleWidget& widget);
bool WindowActive(const AccessibleWidget& window);
bool IsWindow(const AccessibleWidget& widget);
bool IsButton(const AccessibleWidget& widget);
// Pressed while its timer runs (a tick came through): a press whose first
// tick fails (a bad count) shows the box, and nothing a user could see pressed.
bool IsPressed(const AccessibleWidget& widget);

// The field's selection in its text, in characters: one range, or none
// (start and end the same) when the caret stands alone.
std::pair<gint, gint> SelectionIn(const TEdit& field, const std::string& text);
std::pair<gint, gint> SelectionOf(const AccessibleWidget& widget);

// The widget's state as it is now, in what the bus is told of it.
AccessibleWidget::State StateNow(const AccessibleWidget& widget);
