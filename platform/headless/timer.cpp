// The timer's system side: none here, since the host says when an interval
// has elapsed. A new platform arms its system's timer here.
#include "platform/timer.h"

// A new platform asks its system for a repeating timer of Interval()
// milliseconds whose every tick calls Elapsed(), and throws
// EOutOfResources("Not enough timers available") when it is refused.
void TTimer::Arm() {}

// A new platform gives its system's timer back: no more ticks come.
void TTimer::Disarm() {}
