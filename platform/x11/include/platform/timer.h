// A timer that calls its handler every Interval milliseconds while enabled.
// Each tick is scheduled from when the previous one was due, not from when
// its handler finished, so the rate does not drift. A timer that a click or
// a key starts has its first tick due an interval after that input, and it
// runs before any input that came later, even when both were queued.
#pragma once

#include <chrono>
#include <functional>

class TForm;

class TTimer {
public:
  TTimer(int interval_ms, bool enabled, std::function<void(TTimer* sender)> on_timer = {});
  ~TTimer();
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  int Interval() const { return interval_ms_; }
  // Whether a tick has come since it was last switched on.
  bool HasTicked() const { return ticked_; }

  std::function<void(TTimer* sender)> OnTimer;

private:
  static void FirstElapsed(void* timer);
  static void Elapsed(void* timer);
  friend void RunFirstTicksDueBy(unsigned long);

  int interval_ms_;
  bool enabled_ = false;
  bool ticked_ = false;
  TForm* form_ = nullptr;  // the form being built when it was made
  // When started by input: the X server's time at which the first tick is
  // due (0 when it is not waiting for one that way).
  unsigned long first_due_ = 0;
  std::chrono::steady_clock::time_point started_;  // when it was last switched on
};
