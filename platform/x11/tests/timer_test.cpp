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

void RunNextTick() { Fl::wait(0.02); }

TEST(Timer, RepeatsEveryInterval) { ExpectTicksEvery(TicksOfATimer<TTimer>(Interval, RunNextTick), Interval); }

// A timeout that FLTK runs 4 ms late, as a busy machine makes it.
void RunATimeoutLate() {
  bool ran = false;
  Fl::add_timeout(0.001, [](void* ran) { *static_cast<bool*>(ran) = true; }, &ran);
  std::this_thread::sleep_for(std::chrono::milliseconds(5));
  while (!ran) Fl::wait(0.02);
}

TEST(Timer, FirstTickComesOneIntervalAfterTheStart) {
  // Also after a late tick: FLTK would take that lateness off the next.
  const double quickest = QuickestFirstTickMs<TTimer>(
      Interval, [](int i) { if (i % 2) RunATimeoutLate(); }, RunNextTick);
  EXPECT_LE(quickest, Interval + 0.8);
  EXPECT_GE(quickest, Interval - 0.5);
}

}  // namespace
