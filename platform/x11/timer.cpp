#include "platform/timer.h"

#include "runtime/custom_application.h"

#include <FL/Fl.H>

TTimer::TTimer(int interval_ms, bool enabled, std::function<void(TTimer* sender)> on_timer)
    : OnTimer(std::move(on_timer)), interval_ms_(interval_ms) {
  SetEnabled(enabled);
}

TTimer::~TTimer() { SetEnabled(false); }

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled) Fl::add_timeout(interval_ms_ / 1000.0, Elapsed, this);
  else Fl::remove_timeout(Elapsed, this);
}

void TTimer::Elapsed(void* data) {
  auto* timer = static_cast<TTimer*>(data);
  // Rescheduled before the handler runs, so a handler that disables the
  // timer cancels this very repeat.
  Fl::repeat_timeout(timer->interval_ms_ / 1000.0, Elapsed, timer);
  if (timer->OnTimer) Dispatch([timer] { timer->OnTimer(timer); });
}
