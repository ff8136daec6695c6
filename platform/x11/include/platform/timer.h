// A timer that calls its handler every Interval milliseconds while enabled.
// Each tick is scheduled from when the previous one was due, not from when
// its handler finished, so the rate does not drift. A timer that a click or
// a key starts has its first tick due an interval after that input, and it
// runs before any input that came later, even when both were queued.
#pragma once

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
  // Whether a tick has come since it was last switched on.
  bool HasTicked() const { return ticked_; }

  std::function<void(TTimer* sender)> OnTimer;

  // Called with the new state each time the timer is switched on or off.
  void WhenSwitched(std::function<void(bool enabled)> watcher) { switch_watchers_.push_back(std::move(watcher)); }

private:
  static void FirstElapsed(void* timer);
  static void Elapsed(void* timer);
  friend void RunFirstTicksDueBy(unsigned long);

  int interval_ms_ = 1000;
  bool enabled_ = false;
  bool ticked_ = false;
  TForm* form_ = nullptr;  // the form being built when it was made
  // When started by input: the X server's time at which the first tick is
  // due (0 when it is not waiting for one that way).
  unsigned long first_due_ = 0;
  std::chrono::steady_clock::time_point started_;  // when it was last switched on
  std::vector<std::function<void(bool enabled)>> switch_watchers_;
};
