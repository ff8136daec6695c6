// The timer as Windows delivers it, waited for as the message loop waits for
// it and timed by the steady clock: the rule every layer's timer keeps, its
// rate, and its first tick one interval after the input that switched it
// on (the message being handled when it starts).
#include "platform/timer.h"
#include "timer_behaviour.h"
#include "wait_list.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>

namespace {

// Waits, up to timeout_ms, for the first wait source to be signalled and
// runs it, as the message loop does; false when none was.
bool RunSignalled(DWORD timeout_ms) {
  std::vector<HANDLE> handles;
  std::vector<WaitSource*> sources;
  for (WaitSource* source : WaitSources())
    if (void* handle = source->WaitHandle()) {
      handles.push_back(handle);
      sources.push_back(source);
    }
  if (handles.empty()) {
    Sleep(timeout_ms);
    return false;
  }
  const DWORD woken = WaitForMultipleObjects(static_cast<DWORD>(handles.size()), handles.data(), FALSE, timeout_ms);
  if (woken >= WAIT_OBJECT_0 + handles.size()) return false;
  sources[woken - WAIT_OBJECT_0]->Signalled();
  return true;
}

// What a click is to the timer: the message being handled, just taken from
// the queue.
void TakeInputMessage() {
  PostThreadMessageW(GetCurrentThreadId(), WM_USER, 0, 0);
  MSG message;
  PeekMessageW(&message, nullptr, WM_USER, WM_USER, PM_REMOVE);
}

}  // namespace

// Named outside any anonymous namespace: CTest lists the tests by it.
struct MessageLoop {
  static void RunFor(TTimer& timer, int intervals) {
    const auto until = TickClock::now() + std::chrono::milliseconds(intervals * timer.Interval());
    for (auto now = TickClock::now(); now < until; now = TickClock::now())
      RunSignalled(static_cast<DWORD>(std::max(1.0, Milliseconds(until - now))));
  }
  static void RunNextTick() { ASSERT_TRUE(RunSignalled(1000)) << "no tick within a second"; }
  static void BeforeStart(int) { TakeInputMessage(); }
  static constexpr double EarliestFirstTickMs = 1.5;  // the message's time is kept in whole milliseconds
};

INSTANTIATE_TYPED_TEST_SUITE_P(Timer, TimerRule, MessageLoop);
INSTANTIATE_TYPED_TEST_SUITE_P(Timer, TimerRate, MessageLoop);
