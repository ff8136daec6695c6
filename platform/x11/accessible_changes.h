// What is told to the bus as a widget changes: each object keeps what it
// last told (AccessibleWidget::told) and tells, through its ATK signals,
// only what differs from it now.
#pragma once

#include <atk/atk.h>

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
