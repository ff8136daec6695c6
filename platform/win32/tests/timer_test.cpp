// The timer's heartbeat as Windows delivers it, waited for as the message
// loop waits for it and timed by the steady clock: it repeats every
// interval, and its first tick comes one interval after the input that
// switched it on.
#include "platform/timer.h"
#include "heartbeat.h"
#include "wait_list.h"

#include <gtest/gtest.h>
#include <windows.h>

namespace {

constexpr int Interval = 5;

// Waits, up to a second, for the first wait source to be signalled and runs
// it, as the message loop does.
void RunNextSignalled() {
  std::vector<HANDLE> handles;
  std::vector<WaitSource*> sources;
  for (WaitSource* source : WaitSources())
    if (void* handle = source->WaitHandle()) {
      handles.push_back(handle);
      sources.push_back(source);
    }
  ASSERT_FALSE(handles.empty());
  const DWORD woken = WaitForMultipleObjects(static_cast<DWORD>(handles.size()), handles.data(), FALSE, 1000);
  ASSERT_LT(woken, WAIT_OBJECT_0 + handles.size());
  sources[woken - WAIT_OBJECT_0]->Signalled();
}

// What a click is to the timer: the message being handled, just taken from
// the queue.
void TakeInputMessage() {
  PostThreadMessageW(GetCurrentThreadId(), WM_USER, 0, 0);
  MSG message;
  PeekMessageW(&message, nullptr, WM_USER, WM_USER, PM_REMOVE);
}

TEST(Timer, RepeatsEveryInterval) { ExpectTicksEvery(TicksOfATimer<TTimer>(Interval, RunNextSignalled), Interval); }

TEST(Timer, FirstTickComesOneIntervalAfterTheInputThatStartsIt) {
  const double quickest = QuickestFirstTickMs<TTimer>(Interval, [](int) { TakeInputMessage(); }, RunNextSignalled);
  EXPECT_LE(quickest, Interval + 0.8);
  // The message's time is kept in whole milliseconds.
  EXPECT_GE(quickest, Interval - 1.5);
}

}  // namespace
