// What assistive technology (a screen reader, through MSAA) is told of a
// control: Windows' own proxy for the control's class says most of it, and
// this adds the name the form description gives, the role where the proxy
// has only "client" (or, for a spinner's field, always: the count is one
// spin box, its value the field's text), for buttons the default action,
// which clicks them, and for a toggle its pressed state.
#pragma once

#include <functional>
#include <string>

typedef struct HWND__* HWND;

struct AccessibleTraits {
  std::string name;
  long role = 0;           // a ROLE_SYSTEM_ value where the proxy says only "client"; 0 for none
  bool pressable = false;  // a button: its default action presses it
  bool spin_box = false;   // a spinner's field: role spin button whatever the proxy says
  std::function<bool()> pressed = {};  // a toggle: whether it reads as pressed now
  std::function<std::string()> value = {};  // what it reads as its value, where the proxy has none
};

// Answers the control's WM_GETOBJECT for its client area from now on.
void MakeAccessible(HWND control, AccessibleTraits traits);

// The accessible control, a field, is a spinner's: one spin box.
void MakeSpinBox(HWND field);

// Tells assistive technology (NotifyWinEvent) that the control's value, or
// its state, has changed.
void TellValueChanged(HWND control);
void TellStateChanged(HWND control);
