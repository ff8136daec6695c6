// Timers in the page: no system timer fires every 5 ms at a steady rate, so
// the page calls for a frame whenever it shows one (requestAnimationFrame)
// while any timer is enabled, and each timer runs the ticks that have come
// due since, the rest carried over. A page that was hidden (whose frames
// stop) does not catch up: a frame runs 20 ticks at most.
#include "dom.h"
#include "platform/timer.h"
#include "runtime/custom_application.h"

#include <algorithm>
#include <cmath>

namespace {

std::vector<TTimer*>& Timers() {
  static std::vector<TTimer*> timers;
  return timers;
}

double TicksDispatched = 0;  // a double: the page reads it as a number

void TellThePage() {
  const auto& timers = Timers();
  dom::Ticking(std::any_of(timers.begin(), timers.end(), [](const TTimer* t) { return t->Enabled(); }));
}

}  // namespace

TTimer::TTimer() { Timers().push_back(this); }

TTimer::~TTimer() {
  auto& timers = Timers();
  timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  due_ms_ = 0;
  TellThePage();
  run_state_.Switched();
}

void TTimer::Advance(double elapsed_ms, int max_ticks) {
  if (!enabled_ || interval_ms_ <= 0) return;
  due_ms_ += elapsed_ms;
  int ticks = static_cast<int>(std::floor(due_ms_ / interval_ms_));
  if (ticks > max_ticks) {
    ticks = max_ticks;
    due_ms_ = 0;
  } else {
    due_ms_ -= ticks * interval_ms_;
  }
  for (int i = 0; i < ticks && enabled_; ++i) {
    if (!OnTimer) continue;
    ++TicksDispatched;
    Dispatch([this] { OnTimer(this); });
    if (enabled_) run_state_.TickedThrough();
  }
}

void AdvanceTimers(double elapsed_ms) {
  constexpr int MaxTicksAFrame = 20;
  // Handlers enable and disable timers; none makes or destroys one.
  for (TTimer* timer : Timers()) timer->Advance(elapsed_ms, MaxTicksAFrame);
}

double TicksRun() { return TicksDispatched; }

void StopTimers() {
  for (TTimer* timer : Timers()) timer->SetEnabled(false);
}
