// The form's timer: the host says when an interval has elapsed.
#pragma once

#include "platform/object.h"

#include <functional>

// Calls its handler, through Dispatch, each time its interval elapses while
// it is enabled; the host says when an interval has elapsed.
class TTimer : public TObject {
public:
  TTimer() = default;
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  int Interval() const { return interval_ms_; }
  void SetInterval(int interval_ms) { interval_ms_ = interval_ms; }
  // One interval has passed.
  void Elapse();

  std::function<void(TTimer* sender)> OnTimer;

private:
  bool enabled_ = false;
  int interval_ms_ = 1000;
};
