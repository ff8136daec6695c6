// The form's timer, driven by the page's frames.
#pragma once

#include "platform/object.h"
#include "runtime/timer_core.h"

// A timer that calls its handler every Interval milliseconds while enabled
// (runtime/timer_core.h holds that rule). The page runs the ticks that are
// due at every frame it shows.
class TTimer : public TObject, public TimerCore<TTimer> {
public:
  TTimer();
  ~TTimer() override;

  // Runs the ticks due after elapsed_ms more milliseconds, at most
  // max_ticks of them (a page that was hidden does not catch up).
  void Advance(double elapsed_ms, int max_ticks);

private:
  friend class TimerCore<TTimer>;
  void Arm();
  void Disarm();

  double due_ms_ = 0;  // time towards the next tick
};

// What the page's frame asks of every timer of the program: run the ticks
// that came due in the elapsed milliseconds; how many times a timer's
// handler was called since the program started; no more ticks, once the
// program has ended.
void AdvanceTimers(double elapsed_ms);
double TicksRun();
void StopTimers();
