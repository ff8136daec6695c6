// The form's timer, driven by the page's frames.
#pragma once

#include "platform/object.h"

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

  // Called with the new state each time the timer is switched on or off
  // (a toggle that reads as pressed while it runs follows it so).
  void WhenSwitched(std::function<void(bool enabled)> watcher) { switch_watchers_.push_back(std::move(watcher)); }

  // Runs the ticks due after elapsed_ms more milliseconds, at most
  // max_ticks of them (a page that was hidden does not catch up).
  void Advance(double elapsed_ms, int max_ticks);

private:
  int interval_ms_ = 1000;
  bool enabled_ = false;
  double due_ms_ = 0;  // time towards the next tick
  std::vector<std::function<void(bool enabled)>> switch_watchers_;
};

// What the page's frame asks of every timer of the program: run the ticks
// that came due in the elapsed milliseconds; how many times a timer's
// handler was called since the program started; no more ticks, once the
// program has ended.
void AdvanceTimers(double elapsed_ms);
double TicksRun();
void StopTimers();
