// What assistive technology (a screen reader, through MSAA) is told of a
// control: Windows' own proxy for the control's class says most of it, and
// this adds the name the form description gives, the role where the proxy
// has only "client", and for buttons the default action, which clicks them.
#pragma once

#include <string>

typedef struct HWND__* HWND;

struct AccessibleTraits {
  std::string name;
  long role = 0;           // a ROLE_SYSTEM_ value where the proxy says only "client"; 0 for none
  bool pressable = false;  // a button: its default action presses it
};

// Answers the control's WM_GETOBJECT for its client area from now on.
void MakeAccessible(HWND control, AccessibleTraits traits);
