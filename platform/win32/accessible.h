// What assistive technology (a screen reader, through MSAA) is told of a
// control: Windows' own proxy for the control's class says most of it, and
// this adds what the control's accessible description gives
// (runtime/accessible_description.h): its name, the role where the proxy
// has only "client" (or, for a spinner's field, always: the count is one
// spin box, its value the field's text), for buttons the default action,
// which clicks them, by its name, and for a toggle its pressed state.
#pragma once

#include "runtime/accessible_description.h"

#include <functional>
#include <string>

typedef struct HWND__* HWND;

struct AccessibleTraits {
  std::string name;
  long role = 0;           // a ROLE_SYSTEM_ value where the proxy says only "client"; 0 for none
  bool pressable = false;  // a button: its default action presses it
  std::string press_name;  // that action's name; empty: the proxy's
  bool spin_box = false;   // a spinner's field: role spin button whatever the proxy says
  std::function<bool()> pressed = {};  // a toggle: whether it reads as pressed now
  std::function<std::string()> value = {};  // what it reads as its value, where the proxy has none
};

// The traits the description gives: its name, its role as MSAA's, its
// press as the default action.
AccessibleTraits TraitsOf(const AccessibleDescription& description);

// Answers the control's WM_GETOBJECT for its client area from now on.
void MakeAccessible(HWND control, AccessibleTraits traits);

// Tells assistive technology (NotifyWinEvent) that the control's value, or
// its state, has changed.
void TellValueChanged(HWND control);
void TellStateChanged(HWND control);
