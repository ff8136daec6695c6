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

// A timer of interval 0 asks FLTK for no timeout: the loop waits for the
// other timer's ticks, a turn or two each, instead of turning at once
// again and again (a timeout of 0 repeated).
TEST(Timer, AnIntervalOfZeroKeepsTheLoopWaiting) {
  TTimer zero, clock;
  zero.SetInterval(0);
  int clock_ticks = 0;
  clock.OnTimer = [&clock_ticks](TTimer*) { ++clock_ticks; };
  clock.SetInterval(5);
  zero.SetEnabled(true);
  clock.SetEnabled(true);
  int turns = 0;
  const auto count_turn = [](void* turns) { ++*static_cast<int*>(turns); };
  Fl::add_check(count_turn, &turns);
  constexpr int Ticks = 20, MostTurns = 4 * Ticks;
  while (clock_ticks < Ticks && turns <= MostTurns) Fl::wait(1.0);
  Fl::remove_check(count_turn, &turns);
  EXPECT_LE(turns, MostTurns) << "the loop turned " << turns << " times for " << clock_ticks << " ticks";
}
INSTANTIATE_TYPED_TEST_SUITE_P(Timer, TimerRate, FltkLoop);
