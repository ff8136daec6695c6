// The timer's heartbeat as FLTK delivers it, timed by the steady clock: it
// repeats every interval, and its first tick comes one interval after it is
// switched on, never sooner.
#include "platform/timer.h"
#include "heartbeat.h"

#include <gtest/gtest.h>
#include <FL/Fl.H>

#include <thread>

namespace {

constexpr int Interval = 5;

TEST(Timer, RepeatsEveryInterval) {
  std::vector<TickClock::time_point> ticks;
  TTimer timer;
  timer.SetInterval(Interval);
  timer.OnTimer = [&](TTimer* sender) {
    ticks.push_back(TickClock::now());
    if (ticks.size() == RunTicks) sender->SetEnabled(false);
  };
  timer.SetEnabled(true);
  while (timer.Enabled()) Fl::wait(0.02);
  ExpectTicksEvery(ticks, Interval);
}

// A timeout that FLTK runs 4 ms late, as a busy machine makes it.
void RunATimeoutLate() {
  bool ran = false;
  Fl::add_timeout(0.001, [](void* ran) { *static_cast<bool*>(ran) = true; }, &ran);
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  while (!ran) Fl::wait(0.02);
}

TEST(Timer, FirstTickComesOneIntervalAfterTheStart) {
  double quickest = 1e9;
  for (int i = 0; i < FirstTickTries; ++i) {
    // Also after a late tick: FLTK would take that lateness off the next.
    if (i % 2) RunATimeoutLate();
    TickClock::time_point ticked{};
    TTimer timer;
    timer.SetInterval(Interval);
    timer.OnTimer = [&](TTimer* sender) {
      ticked = TickClock::now();
      sender->SetEnabled(false);
    };
    const TickClock::time_point started = TickClock::now();
    timer.SetEnabled(true);
    while (timer.Enabled()) Fl::wait(0.02);
    quickest = std::min(quickest, Milliseconds(ticked - started));
  }
  EXPECT_LE(quickest, Interval + 0.8);
  EXPECT_GE(quickest, Interval - 0.5);
}

}  // namespace
