// The makers of the form's controls, one per control class, each turning
// a component's record into its control.
#pragma once

#include "platform/timer.h"
#include "platform/win_control.h"
#include "runtime/form_description.h"
#include "runtime/form_loader.h"
#include "runtime/scaling.h"

#include <windows.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

// What a control's maker needs beyond the control's own description.
struct LoadContext {
  HWND parent;
  HFONT font;
  int design_dpi, dpi;
  const MadeControls<TWinControl>& made;  // the controls made so far

  ControlPlace Scaled(const DescribedPlace& place) const {
    const auto scale = [this](int length) { return ScaleLength(length, design_dpi, dpi); };
    return {scale(place.left), scale(place.top), scale(place.width), scale(place.height)};
  }
};

extern const std::map<std::string, ControlMaker<TWinControl, TObject, TTimer, LoadContext>> ControlMakers;
