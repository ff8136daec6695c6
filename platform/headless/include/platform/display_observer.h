// What the program would show a person, told to its host where a screen
// would show it: the one stand-in for a screen in this layer (a platform
// that starts from a copy of it shows these on its screen instead). Nobody
// watches unless the host says so.
#pragma once

#include "runtime/drawing_surface.h"

#include <string>

class TControl;

class DisplayObserver {
public:
  virtual ~DisplayObserver() = default;
  // The form's canvas: every call the handlers make of it, in order.
  virtual DrawingSurface* Surface() { return nullptr; }
  // A handler read what a control shows (the count field's text).
  virtual void TextRead(const TControl&) {}
  // The error box, with its text.
  virtual void ErrorBoxShown(const std::string&) {}
};

// The host's observer from now on; null for none.
void WatchDisplay(DisplayObserver* observer);
DisplayObserver* DisplayWatcher();
