// Whether a timer runs, for what follows it (a toggle that reads as pressed
// while the timer runs, to assistive technology): switched on, and a tick
// has come through since. A start whose first tick fails (a bad count stops
// the timer in its handler) never runs, so nothing reads as pressed that a
// user never saw. The timer core (timer_core.h) holds one.
#pragma once

#include <functional>
#include <utility>
#include <vector>

class TimerRunning {
public:
  bool Running() const { return running_; }
  // Called with true when the timer starts running, false when it stops.
  void WhenRunning(std::function<void(bool running)> watcher) { watchers_.push_back(std::move(watcher)); }

  // The timer was switched on or off: it runs no more, until a tick comes.
  void Switched() { Become(false); }
  // A tick came through (its handler returned) and the timer is still on.
  void TickedThrough() { Become(true); }

private:
  void Become(bool running) {
    if (running == running_) return;
    running_ = running;
    for (const auto& watcher : watchers_) watcher(running);
  }

  bool running_ = false;
  std::vector<std::function<void(bool running)>> watchers_;
};
