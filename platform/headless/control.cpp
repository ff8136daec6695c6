// A control's text, whose reads the observer is told of.
#include "platform/control.h"
#include "platform/display_observer.h"

std::string TControl::Text() const {
  if (DisplayObserver* watcher = DisplayWatcher()) watcher->TextRead(*this);
  return text_;
}
