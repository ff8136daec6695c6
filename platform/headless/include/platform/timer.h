// The form's timer: the host says when an interval has elapsed.
#pragma once

#include "platform/object.h"
#include "runtime/timer_running.h"

#include <functional>
#include <vector>

// Calls its handler, through Dispatch, each time its interval elapses while
// it is enabled. A new platform asks its system for a timer of Interval
// milliseconds in SetEnabled(true) (throwing EOutOfResources, "Not enough
// timers available", when it is refused) and dispatches each tick; here the
// host says when an interval has elapsed.
class TTimer : public TObject {
public:
  TTimer() = default;
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  int Interval() const { return interval_ms_; }
  void SetInterval(int interval_ms) { interval_ms_ = interval_ms; }
  // One interval has passed.
  void Elapse();

  std::function<void(TTimer* sender)> OnTimer;

  // Switched on and a tick came through since; who is told when that
  // changes (what reads as pressed while the timer runs).
  bool Running() const { return run_state_.Running(); }
  void WhenRunning(std::function<void(bool running)> watcher) { run_state_.WhenRunning(std::move(watcher)); }

private:
  bool enabled_ = false;
  int interval_ms_ = 1000;
  TimerRunning run_state_;
};
