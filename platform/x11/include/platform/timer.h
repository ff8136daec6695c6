// A timer that calls its handler every Interval milliseconds while enabled.
// Each tick is scheduled from when the previous one was due, not from when
// its handler finished, so the rate does not drift.
#pragma once

#include <functional>

class TTimer {
public:
  TTimer(int interval_ms, bool enabled, std::function<void(TTimer* sender)> on_timer = {});
  ~TTimer();
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  int Interval() const { return interval_ms_; }

  std::function<void(TTimer* sender)> OnTimer;

private:
  static void Elapsed(void* timer);

  int interval_ms_;
  bool enabled_ = false;
};
