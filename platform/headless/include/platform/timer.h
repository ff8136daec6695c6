// The form's timer: the host says when an interval has elapsed.
#pragma once

#include "platform/object.h"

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

  // Called with the new state each time the timer is switched on or off:
  // what follows it (a toggle that reads as pressed while it runs, for
  // assistive technology) watches it so.
  void WhenSwitched(std::function<void(bool enabled)> watcher) { switch_watchers_.push_back(std::move(watcher)); }

private:
  bool enabled_ = false;
  int interval_ms_ = 1000;
  std::vector<std::function<void(bool enabled)>> switch_watchers_;
};
