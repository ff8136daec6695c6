// Timers under Windows: a waitable timer of the finest resolution the
// system has, armed and disarmed for the timer core, whose handle the
// message loop waits on beside its messages.
#include "platform/timer.h"

#include "runtime/exceptions.h"
#include "wait_list.h"

#include <windows.h>
#include <mmsystem.h>

#include <algorithm>

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace {

// A timer of the finest resolution the system has: high-resolution where
// Windows offers it (10, version 1803 on), else an ordinary one with the
// system's timer resolution raised to 1 ms while the program runs.
HANDLE CreateFineTimer() {
  if (HANDLE timer = CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_ALL_ACCESS))
    return timer;
  static const bool raised = timeBeginPeriod(1) == TIMERR_NOERROR;
  (void)raised;
  return CreateWaitableTimerExW(nullptr, nullptr, 0, TIMER_ALL_ACCESS);
}

}  // namespace

// The timer's handle, signalled when a tick is due, for the message loop.
class TimerWaitSource : public WaitSource {
public:
  explicit TimerWaitSource(TTimer& timer) : timer_(timer) { AddWaitSource(this); }
  ~TimerWaitSource() { RemoveWaitSource(this); }
  void* WaitHandle() const override { return timer_.armed_ ? timer_.handle_ : nullptr; }
  void Signalled() override { timer_.Elapsed(); }

private:
  TTimer& timer_;
};

TTimer::TTimer() : wait_source_(std::make_unique<TimerWaitSource>(*this)) {}

TTimer::~TTimer() {
  wait_source_.reset();
  if (handle_) CloseHandle(handle_);
}

void TTimer::Disarm() {
  if (!armed_) return;
  CancelWaitableTimer(handle_);
  armed_ = false;
}

void TTimer::Arm() {
  if (!handle_) handle_ = CreateFineTimer();
  // The first tick is due an interval after the input that started the
  // timer (the message being handled), not after the moment it is handled:
  // a start and a stop that were queued together still have a tick between
  // them, as the loop runs due ticks before later input.
  const LONG since_input = static_cast<LONG>(GetTickCount() - static_cast<DWORD>(GetMessageTime()));
  const int first_ms = std::clamp(Interval() - static_cast<int>(since_input), 0, Interval());
  LARGE_INTEGER due;
  due.QuadPart = first_ms > 0 ? -10'000LL * first_ms : -1;  // relative, in 100 ns units
  if (!handle_ || !SetWaitableTimerEx(handle_, &due, Interval(), nullptr, nullptr, nullptr, 0)) {
    armed_ = false;
    throw EOutOfResources("Not enough timers available");
  }
  armed_ = true;
}
