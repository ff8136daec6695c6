// The timer's ticks, each through Dispatch, and who watches it switch.
#include "platform/timer.h"

#include "runtime/custom_application.h"

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  for (const auto& watcher : switch_watchers_) watcher(enabled);
}

void TTimer::Elapse() {
  if (enabled_ && OnTimer) Dispatch([this] { OnTimer(this); });
}
