// A timer that calls its handler every Interval milliseconds while enabled.
// Each tick is scheduled from when the previous one was due, not from when
// its handler finished, so the rate does not drift. A timer that a click or
// a key starts has its first tick due an interval after that input, and it
// runs before any input that came later, even when both were queued.
#pragma once

#include "runtime/timer_running.h"

#include <chrono>
#include <functional>
#include <vector>

class TForm;

// Made empty and set, as the form sets it. Handlers get a timer's ticks
// with the timer itself as Sender: on FLTK it is no widget.
class TTimer {
public:
  TTimer();
  ~TTimer();
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  int Interval() const { return interval_ms_; }
  void SetInterval(int interval_ms);

  std::function<void(TTimer* sender)> OnTimer;

  // Switched on and a tick came through since; who is told when that
  // changes (what reads as pressed while the timer runs).
  bool Running() const { return run_state_.Running(); }
  void WhenRunning(std::function<void(bool running)> watcher) { run_state_.WhenRunning(std::move(watcher)); }

private:
  static void FirstElapsed(void* timer);
  static void Elapsed(void* timer);
  friend void RunFirstTicksDueBy(unsigned long);

  int interval_ms_ = 1000;
  bool enabled_ = false;
  TForm* form_ = nullptr;  // the form being built when it was made
  // When started by input: the X server's time at which the first tick is
  // due (0 when it is not waiting for one that way).
  unsigned long first_due_ = 0;
  std::chrono::steady_clock::time_point started_;  // when it was last switched on
  TimerRunning run_state_;
};
