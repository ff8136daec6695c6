// The ATK objects that stand for the program's windows and controls: a
// frame for a window, an alert for the error box with its message as a
// label, a spin button for a field with a spinner attached (its value, its
// text with its caret and selection, the increment and decrement actions;
// it works while either the field or its arrows do, and is editable while
// the field is), a push button whose action
// clicks it, and a toggle button, a push button that reads as pressed
// while a timer of its form runs. Each reads the widget it stands for
// whenever it is asked (accessible_widget.h); what has changed is told by
// accessible_changes.h.
#pragma once

#include "accessible_widget.h"

#include <atk/atk.h>

#include <string>

// An ATK object of the widget's kind, with its role and name, the last
// child of parent (when there is one). The object owns the widget's
// record from now on.
AtkObject* MakeAccessibleObject(AccessibleWidget* widget, AtkRole role, const std::string& name, AtkObject* parent);

AccessibleWidget& WidgetOf(AtkObject* object);
