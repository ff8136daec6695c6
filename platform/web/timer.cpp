// Timers in the page: no system timer fires every 5 ms at a steady rate, so
// the page calls for a frame whenever it shows one (requestAnimationFrame)
// while any timer is enabled, and each timer runs the ticks that have come
// due since, the rest carried over. A page that was hidden (whose frames
// stop) does not catch up: a frame runs 20 ticks at most.
#include "dom.h"
#include "platform/timer.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

std::vector<TTimer*>& Timers() {
  static std::vector<TTimer*> timers;
  return timers;
}

double TicksDispatched = 0;  // a double: the page reads it as a number

void TellThePage() {
  const auto& timers = Timers();
  dom::Ticking(std::any_of(timers.begin(), timers.end(), [](const TTimer* t) { return t->Ticking(); }));
}

}  // namespace

TTimer::TTimer() { Timers().push_back(this); }

TTimer::~TTimer() {
  auto& timers = Timers();
  timers.erase(std::remove(timers.begin(), timers.end(), this), timers.end());
}

// The page calls for frames while any timer is on; a timer armed again
// starts its interval afresh.
void TTimer::Arm() {
  due_ms_ = 0;
  TellThePage();
}

void TTimer::Disarm() {
  due_ms_ = 0;
  TellThePage();
}

void TTimer::Advance(double elapsed_ms, int max_ticks) {
  if (!Ticking()) return;
  due_ms_ += elapsed_ms;
  int ticks = static_cast<int>(std::floor(due_ms_ / Interval()));
  if (ticks > max_ticks) {
    ticks = max_ticks;
    due_ms_ = 0;
  } else {
    due_ms_ -= ticks * Interval();
  }
  for (int i = 0; i < ticks && Enabled(); ++i)
    if (Elapsed()) ++TicksDispatched;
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
