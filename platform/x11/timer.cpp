// Timers under FLTK: each tick a timeout of FLTK's loop, rescheduled from
// when it was due; a timer started by input owes its first tick to that
// input's time, which every later event waits for.
#include "platform/timer.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

// Runs, at once, the first ticks due by that X server time.
void RunFirstTicksDueBy(unsigned long server_time);

namespace {

// Timers started by input whose first tick has not come yet.
std::vector<TTimer*>& AwaitingFirstTick() {
  static std::vector<TTimer*> timers;
  return timers;
}

void StopAwaiting(TTimer* timer) {
  auto& timers = AwaitingFirstTick();
  timers.erase(std::remove(timers.begin(), timers.end(), timer), timers.end());
}

// The X server's time of the input event being handled (FLTK keeps the
// time of each X event it reads); 0 for any other event.
unsigned long InputTime(int event) {
  switch (event) {
    case FL_PUSH:
    case FL_RELEASE:
    case FL_DRAG:
    case FL_MOVE:
    case FL_KEYDOWN:
    case FL_KEYUP:
    case FL_SHORTCUT:
      return fl_event_time;
    default:
      return 0;
  }
}

// Every event passes here before FLTK hands it on: the first ticks due by
// its time run first. (A program handling input late reads a start and a
// stop from the queue together; without this, the stop would come before
// the tick the start was owed.)
int DispatchAfterDueTicks(int event, Fl_Window* window) {
  if (const unsigned long now = InputTime(event); now && !AwaitingFirstTick().empty()) RunFirstTicksDueBy(now);
  return Fl::handle_(event, window);
}

}  // namespace

void RunFirstTicksDueBy(unsigned long server_time) {
  const std::vector<TTimer*> waiting = AwaitingFirstTick();
  for (TTimer* timer : waiting) {
    // Server times wrap around at 32 bits.
    if (static_cast<std::int32_t>(server_time - timer->first_due_) < 0) continue;
    StopAwaiting(timer);
    timer->first_due_ = 0;
    Fl::remove_timeout(TTimer::FirstIntervalPassed, timer);
    TTimer::IntervalPassed(timer);
  }
}

TTimer::~TTimer() { Disarm(); }

void TTimer::Arm() {
  started_ = std::chrono::steady_clock::now();
  Fl::add_timeout(Interval() / 1000.0, FirstIntervalPassed, this);
  if (const unsigned long started_by = InputTime(Fl::event())) {
    first_due_ = started_by + static_cast<unsigned long>(Interval());
    AwaitingFirstTick().push_back(this);
    Fl::event_dispatch(DispatchAfterDueTicks);
  }
}

void TTimer::Disarm() {
  Fl::remove_timeout(FirstIntervalPassed, this);
  Fl::remove_timeout(IntervalPassed, this);
  StopAwaiting(this);
  first_due_ = 0;
}

// FLTK 1.3 shortens a new timeout by how late the last timeout it ran
// was: after a late tick, a start would have its first tick early. It
// waits out the rest of its interval here.
void TTimer::FirstIntervalPassed(void* data) {
  auto* timer = static_cast<TTimer*>(data);
  const std::chrono::duration<double> waited = std::chrono::steady_clock::now() - timer->started_;
  if (const double early = timer->Interval() / 1000.0 - waited.count(); early > 0.0001) {
    Fl::repeat_timeout(early, FirstIntervalPassed, timer);
    return;
  }
  IntervalPassed(timer);
}

void TTimer::IntervalPassed(void* data) {
  auto* timer = static_cast<TTimer*>(data);
  StopAwaiting(timer);
  timer->first_due_ = 0;
  // Rescheduled before the handler runs, so a handler that disables the
  // timer cancels this very repeat.
  Fl::repeat_timeout(timer->Interval() / 1000.0, IntervalPassed, timer);
  timer->Elapsed();
}
