// The start/stop button, a <button>.
#pragma once

#include "platform/control.h"

#include <functional>

class TButton : public TControl {
public:
  using TControl::TControl;
  std::function<void(TObject* sender)> OnClick;
};
