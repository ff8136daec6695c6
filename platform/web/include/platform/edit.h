// The count field, an <input>.
#pragma once

#include "platform/control.h"

// Up and Down in it step the spinner attached to it.
class TEdit : public TControl {
public:
  using TControl::TControl;
};
