// A timer that calls its handler every Interval milliseconds while enabled
// (runtime/timer_core.h holds that rule): a high-resolution waitable timer
// (SetTimer cannot go below 10 ms and follows the system tick), waited for
// by the message loop, so that every tick still runs on the one
// user-interface thread.
#pragma once

#include "platform/object.h"
#include "runtime/timer_core.h"

#include <memory>

class TimerWaitSource;

class TTimer : public TObject, public TimerCore<TTimer> {
public:
  TTimer();
  ~TTimer() override;

private:
  friend class TimerCore<TTimer>;
  friend class TimerWaitSource;
  void Arm();
  void Disarm();

  bool armed_ = false;  // the waitable timer is set
  void* handle_ = nullptr;
  std::unique_ptr<TimerWaitSource> wait_source_;  // what the message loop waits for
};
