// A timer that calls its handler every Interval milliseconds while enabled
// (runtime/timer_core.h holds that rule). Each tick is scheduled from when
// the previous one was due, not from when its handler finished, so the rate
// does not drift. A timer that a click or a key starts has its first tick
// due an interval after that input, and it runs before any input that came
// later, even when both were queued.
#pragma once

#include "runtime/timer_core.h"

#include <chrono>

// Made empty and set, as the form sets it. Handlers get a timer's ticks
// with the timer itself as Sender: on FLTK it is no widget.
class TTimer : public TimerCore<TTimer> {
public:
  TTimer() = default;
  ~TTimer();

private:
  friend class TimerCore<TTimer>;
  friend void RunFirstTicksDueBy(unsigned long);
  void Arm();
  void Disarm();
  static void FirstIntervalPassed(void* timer);
  static void IntervalPassed(void* timer);

  // When started by input: the X server's time at which the first tick is
  // due (0 when it is not waiting for one that way).
  unsigned long first_due_ = 0;
  std::chrono::steady_clock::time_point started_;  // when it was last armed
};
