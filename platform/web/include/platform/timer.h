// The form's timer, driven by the page's frames.
#pragma once

#include "platform/object.h"
#include "runtime/timer_running.h"

#include <functional>
#include <vector>

// A timer that calls its handler every Interval milliseconds while enabled.
// The page runs the ticks that are due at every frame it shows.
class TTimer : public TObject {
public:
  TTimer();
  ~TTimer() override;
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  int Interval() const { return interval_ms_; }
  void SetInterval(int interval_ms) { interval_ms_ = interval_ms; }

  std::function<void(TTimer* sender)> OnTimer;

  // Switched on and a tick came through since; who is told when that
  // changes (what reads as pressed while the timer runs).
  bool Running() const { return run_state_.Running(); }
  void WhenRunning(std::function<void(bool running)> watcher) { run_state_.WhenRunning(std::move(watcher)); }

  // Runs the ticks due after elapsed_ms more milliseconds, at most
  // max_ticks of them (a page that was hidden does not catch up).
  void Advance(double elapsed_ms, int max_ticks);

private:
  int interval_ms_ = 1000;
  bool enabled_ = false;
  double due_ms_ = 0;  // time towards the next tick
  TimerRunning run_state_;
};

// What the page's frame asks of every timer of the program: run the ticks
// that came due in the elapsed milliseconds; how many times a timer's
// handler was called since the program started; no more ticks, once the
// program has ended.
void AdvanceTimers(double elapsed_ms);
double TicksRun();
void StopTimers();
