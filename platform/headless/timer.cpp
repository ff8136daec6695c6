// The timer's ticks, each through Dispatch, and whether it runs.
#include "platform/timer.h"

#include "runtime/custom_application.h"

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  run_state_.Switched();
}

void TTimer::Elapse() {
  if (!enabled_ || !OnTimer) return;
  Dispatch([this] { OnTimer(this); });
  if (enabled_) run_state_.TickedThrough();
}
