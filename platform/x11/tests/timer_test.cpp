// The timer on FLTK's loop, timed by the steady clock: the rule every
// layer's timer keeps, its rate, and its first tick one interval after it is
// switched on, never sooner, also after a late tick.
#include "platform/timer.h"
#include "timer_behaviour.h"

#include <gtest/gtest.h>
#include <FL/Fl.H>

#include <chrono>
#include <thread>

namespace {

// A timeout that FLTK runs 4 ms late, as a busy machine makes it.
void RunATimeoutLate() {
  bool ran = false;
  Fl::add_timeout(0.001, [](void* ran) { *static_cast<bool*>(ran) = true; }, &ran);
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  while (!ran) Fl::wait(0.02);
}

}  // namespace

// Named outside any anonymous namespace: CTest lists the tests by it.
struct FltkLoop {
  static void RunFor(TTimer& timer, int intervals) {
    const auto until = TickClock::now() + std::chrono::milliseconds(intervals * timer.Interval());
    while (TickClock::now() < until) Fl::wait(Milliseconds(until - TickClock::now()) / 1000.0);
  }
  static void RunNextTick() { Fl::wait(0.02); }
  // FLTK would take a late tick's lateness off the next start's first tick.
  static void BeforeStart(int i) {
    if (i % 2) RunATimeoutLate();
  }
  static constexpr double EarliestFirstTickMs = 0.5;
};

INSTANTIATE_TYPED_TEST_SUITE_P(Timer, TimerRule, FltkLoop);
INSTANTIATE_TYPED_TEST_SUITE_P(Timer, TimerRate, FltkLoop);
