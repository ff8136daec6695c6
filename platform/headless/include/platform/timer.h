// The form's timer: the host says when an interval has elapsed.
#pragma once

#include "platform/object.h"
#include "runtime/timer_core.h"

// Calls its handler, through Dispatch, each time its interval elapses while
// it is enabled (runtime/timer_core.h holds that rule). A new platform asks
// its system for a timer of Interval() milliseconds in Arm(), throwing
// EOutOfResources ("Not enough timers available") when it is refused, gives
// it back in Disarm(), and calls Elapsed() at each tick; here there is no
// system timer, and the host says when an interval has elapsed.
class TTimer : public TObject, public TimerCore<TTimer> {
public:
  TTimer() = default;

  // One interval has passed.
  void Elapse() { Elapsed(); }

private:
  friend class TimerCore<TTimer>;
  void Arm();
  void Disarm();
};
