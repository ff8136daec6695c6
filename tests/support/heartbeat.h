// What a timer's ticks show of its rate, whatever else the machine is doing.
// A busy machine can only make a tick late, never early, and a timer that
// keeps to its schedule makes up a late tick with the next: so the shortest
// span that many consecutive intervals took is the period the timer runs at
// (within what one catch-up may shorten it by), and the quickest of several
// first ticks is the delay the first tick is given.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <limits>
#include <vector>

using TickClock = std::chrono::steady_clock;

inline double Milliseconds(TickClock::duration span) {
  return std::chrono::duration<double, std::milli>(span).count();
}

// The shortest time, in ms, that `intervals` consecutive intervals between
// the ticks took; infinity when there were not that many.
inline double ShortestSpanMs(const std::vector<TickClock::time_point>& ticks, std::size_t intervals) {
  double shortest = std::numeric_limits<double>::infinity();
  for (std::size_t k = 0; k + intervals < ticks.size(); ++k)
    shortest = std::min(shortest, Milliseconds(ticks[k + intervals] - ticks[k]));
  return shortest;
}

// How many intervals a span is taken over, and how many ticks a run has:
// two hundred 5 ms intervals differ from two hundred of 6 ms by 200 ms,
// far more than one catch-up after a stall can take back (the toolkits give
// up a debt of more than 50 ms).
constexpr std::size_t SpanIntervals = 200;
constexpr std::size_t RunTicks = 400;
constexpr int FirstTickTries = 10;

// That the ticks of a run came every interval: their shortest span of
// SpanIntervals within half a millisecond a tick of it.
inline void ExpectTicksEvery(const std::vector<TickClock::time_point>& ticks, int interval_ms) {
  const double shortest = ShortestSpanMs(ticks, SpanIntervals);
  EXPECT_LE(shortest, SpanIntervals * (interval_ms + 0.5));
  EXPECT_GE(shortest, SpanIntervals * (interval_ms - 0.5));
}

// The times of RunTicks ticks of a layer's timer of that interval; wait()
// waits for the next tick and runs it, as the layer's loop does.
template <class Timer, class Wait>
std::vector<TickClock::time_point> TicksOfATimer(int interval_ms, Wait wait) {
  std::vector<TickClock::time_point> ticks;
  Timer timer;
  timer.SetInterval(interval_ms);
  timer.OnTimer = [&](Timer* sender) {
    ticks.push_back(TickClock::now());
    if (ticks.size() == RunTicks) sender->SetEnabled(false);
  };
  timer.SetEnabled(true);
  while (timer.Enabled() && !testing::Test::HasFatalFailure()) wait();
  return ticks;
}

// The quickest of FirstTickTries first ticks of a layer's timer, in ms
// from just before it was switched on; before_start(try) runs before each
// start, wait() as above.
template <class Timer, class BeforeStart, class Wait>
double QuickestFirstTickMs(int interval_ms, BeforeStart before_start, Wait wait) {
  double quickest = std::numeric_limits<double>::infinity();
  for (int i = 0; i < FirstTickTries; ++i) {
    TickClock::time_point ticked{};
    Timer timer;
    timer.SetInterval(interval_ms);
    timer.OnTimer = [&](Timer* sender) {
      ticked = TickClock::now();
      sender->SetEnabled(false);
    };
    before_start(i);
    const TickClock::time_point started = TickClock::now();
    timer.SetEnabled(true);
    while (timer.Enabled() && !testing::Test::HasFatalFailure()) wait();
    quickest = std::min(quickest, Milliseconds(ticked - started));
  }
  return quickest;
}
