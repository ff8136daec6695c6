// A timer that calls its handler every Interval milliseconds while enabled:
// a high-resolution waitable timer (SetTimer cannot go below 10 ms and
// follows the system tick), waited for by the message loop, so that every
// tick still runs on the one user-interface thread.
#pragma once

#include "platform/object.h"
#include "runtime/timer_running.h"

#include <functional>
#include <memory>
#include <vector>

class TimerWaitSource;

class TTimer : public TObject {
public:
  TTimer();
  ~TTimer() override;
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;

  bool Enabled() const { return enabled_; }
  // Throws EOutOfResources ("Not enough timers available") when the system
  // refuses a timer; Enabled then reads true, though no ticks come.
  void SetEnabled(bool enabled);
  int Interval() const { return interval_ms_; }
  void SetInterval(int interval_ms);

  std::function<void(TTimer* sender)> OnTimer;

  // Switched on and a tick came through since; who is told when that
  // changes (what reads as pressed while the timer runs).
  bool Running() const { return run_state_.Running(); }
  void WhenRunning(std::function<void(bool running)> watcher) { run_state_.WhenRunning(std::move(watcher)); }

private:
  friend class TimerWaitSource;
  void Start();
  void Elapsed();

  int interval_ms_ = 1000;
  bool enabled_ = false;
  bool running_ = false;
  void* handle_ = nullptr;
  std::unique_ptr<TimerWaitSource> wait_source_;  // what the message loop waits for
  TimerRunning run_state_;
};
