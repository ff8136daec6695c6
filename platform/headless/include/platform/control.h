// The base of the controls: their state in memory.
#pragma once

#include "platform/object.h"

#include <string>

// A control's state: whether it takes input, and its text or caption.
class TControl : public TObject {
public:
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  std::string Text() const;  // told to the observer: a read of what the control shows
  void SetText(const std::string& text) { text_ = text; }

private:
  bool enabled_ = true;
  std::string text_;
};
