// The start/stop button: the host clicks it.
#pragma once

#include "platform/control.h"

#include <functional>

class TButton : public TControl {
public:
  // The user clicks it.
  void Click();
  std::function<void(TObject* sender)> OnClick;
};
