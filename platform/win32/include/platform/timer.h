// A timer that calls its handler every Interval milliseconds while enabled:
// a high-resolution waitable timer (SetTimer cannot go below 10 ms and
// follows the system tick), waited for by the message loop, so that every
// tick still runs on the one user-interface thread.
#pragma once

#include "platform/object.h"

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

  // Called with the new state each time the timer is switched on or off
  // (a toggle that reads as pressed while it runs follows it so).
  void WhenSwitched(std::function<void(bool enabled)> watcher) { switch_watchers_.push_back(std::move(watcher)); }

private:
  friend class TimerWaitSource;
  void Start();
  void Elapsed();

  int interval_ms_ = 1000;
  bool enabled_ = false;
  bool running_ = false;
  void* handle_ = nullptr;
  std::unique_ptr<TimerWaitSource> wait_source_;  // what the message loop waits for
  std::vector<std::function<void(bool enabled)>> switch_watchers_;
};
