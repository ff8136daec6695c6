// The form's timer as every layer has it: whether it is on, its interval,
// its handler, whether it runs, and what one tick does. A layer's TTimer
// derives from it and only feeds it what its system gives: Arm() asks the
// system for a timer of Interval() milliseconds (throwing EOutOfResources,
// "Not enough timers available", when it is refused), Disarm() gives it
// back, and Elapsed() is called each time an interval has passed. An
// interval of 0 or less never passes: the system is asked for no timer
// then, and no tick comes.
#pragma once

#include "runtime/custom_application.h"
#include "runtime/timer_running.h"

#include <functional>
#include <utility>

template <class Timer>
class TimerCore {
public:
  TimerCore(const TimerCore&) = delete;
  TimerCore& operator=(const TimerCore&) = delete;

  bool Enabled() const { return enabled_; }
  // Enabled reads true from here on, also when the system refuses the
  // timer and Arm() throws: no ticks come then, and it never runs.
  void SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    run_state_.Switched();
    if (Ticking())
      Layer().Arm();
    else
      Layer().Disarm();
  }

  int Interval() const { return interval_ms_; }
  // A timer that is on starts its interval again at the new length, from
  // now; whether it runs does not change.
  void SetInterval(int interval_ms) {
    interval_ms_ = interval_ms;
    if (!enabled_) return;
    Layer().Disarm();
    if (Ticking()) Layer().Arm();
  }

  // Whether ticks come: on, with an interval that can pass.
  bool Ticking() const { return enabled_ && interval_ms_ > 0; }

  std::function<void(Timer* sender)> OnTimer;

  // Switched on and a tick came through since; who is told when that
  // changes (what reads as pressed while the timer runs).
  bool Running() const { return run_state_.Running(); }
  void WhenRunning(std::function<void(bool running)> watcher) { run_state_.WhenRunning(std::move(watcher)); }

protected:
  TimerCore() = default;
  ~TimerCore() = default;

  // One interval has passed: the handler runs through Dispatch, and a timer
  // still on once it returns runs. A tick of a timer that is off does
  // nothing, as does one of an interval that cannot pass. Returns whether a
  // handler ran.
  bool Elapsed() {
    if (!Ticking()) return false;
    const bool handled = static_cast<bool>(OnTimer);
    if (handled) Dispatch([this] { OnTimer(&Layer()); });
    if (enabled_) run_state_.TickedThrough();
    return handled;
  }

private:
  Timer& Layer() { return static_cast<Timer&>(*this); }

  bool enabled_ = false;
  int interval_ms_ = 1000;
  TimerRunning run_state_;
};
