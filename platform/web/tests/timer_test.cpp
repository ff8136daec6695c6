// The page's timers, frame by frame: the rule every layer's timer keeps,
// the ticks that come due in the time a frame hands them, the rest carried
// over, no catching up after a long pause, and the page told whether to
// keep calling for frames.
#include "platform/timer.h"
#include "timer_behaviour.h"

#include <gtest/gtest.h>

#include <vector>

std::vector<bool> TickingTold;  // what the timers told the page, in order

namespace dom {
void Ticking(bool ticking) { TickingTold.push_back(ticking); }
}  // namespace dom

// Frames of one interval each, as the page's frames hand the time on;
// named outside any anonymous namespace: the tests are listed by it.
struct PageFrames {
  static void RunFor(TTimer& timer, int intervals) {
    for (int i = 0; i < intervals; ++i) AdvanceTimers(timer.Interval());
  }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Timer, TimerRule, PageFrames);

namespace {

struct FrameCase {
  const char* what;
  int interval_ms;
  std::vector<double> frames_ms;   // the time each frame hands the timer
  std::vector<int> ticks_a_frame;  // the handler's calls in each frame
  friend void PrintTo(const FrameCase& c, std::ostream* out) { *out << c.what; }
};

class Frames : public testing::TestWithParam<FrameCase> {};

TEST_P(Frames, RunTheTicksThatCameDue) {
  const FrameCase& c = GetParam();
  TTimer timer;
  timer.SetInterval(c.interval_ms);
  int calls = 0;
  timer.OnTimer = [&calls](TTimer*) { ++calls; };
  timer.SetEnabled(true);
  const double counted_before = TicksRun();
  std::vector<int> ticks;
  for (const double frame_ms : c.frames_ms) {
    const int before = calls;
    AdvanceTimers(frame_ms);  // what the page's frame calls, with the page's own limit
    ticks.push_back(calls - before);
  }
  EXPECT_EQ(ticks, c.ticks_a_frame);
  EXPECT_EQ(TicksRun() - counted_before, calls) << "the count of ticks run";
}

INSTANTIATE_TEST_SUITE_P(
    Table, Frames,
    testing::Values(
        FrameCase{"60 frames a second: the remainder carried to the next frame", 5, {16.75, 16.75, 16.5}, {3, 3, 4}},
        FrameCase{"frames shorter than the interval add up", 5, {2, 2, 2, 2, 2}, {0, 0, 1, 0, 1}},
        FrameCase{"a frame after a long pause runs 20 ticks and drops the rest", 5, {1000, 4, 1}, {20, 0, 1}},
        FrameCase{"exactly 20 ticks due is no pause", 5, {100, 5}, {20, 1}},
        FrameCase{"an interval of 0 never ticks", 0, {16, 1000}, {0, 0}},
        FrameCase{"a negative interval never ticks", -5, {16, 1000}, {0, 0}}));

TEST(TTimer, DisabledByItsOwnHandlerRunsNoFurtherTickOfThatFrame) {
  TTimer timer;
  timer.SetInterval(5);
  int calls = 0;
  timer.OnTimer = [&](TTimer* sender) {
    if (++calls == 2) sender->SetEnabled(false);
  };
  timer.SetEnabled(true);
  timer.Advance(50, 20);
  EXPECT_EQ(calls, 2);
  timer.Advance(50, 20);
  EXPECT_EQ(calls, 2);
}

TEST(TTimer, EnabledAgainStartsAfreshWithoutTheOldRemainder) {
  TTimer timer;
  timer.SetInterval(5);
  int calls = 0;
  timer.OnTimer = [&](TTimer*) { ++calls; };
  timer.SetEnabled(true);
  timer.Advance(4, 20);
  timer.SetEnabled(false);
  timer.Advance(100, 20);  // no frames count while it is off
  timer.SetEnabled(true);
  timer.Advance(4, 20);
  EXPECT_EQ(calls, 0);
  timer.Advance(1, 20);
  EXPECT_EQ(calls, 1);
}

TEST(TTimer, TellsThePageWhenFramesAreNeededAndWhenNoLonger) {
  TickingTold.clear();
  TTimer first, second;
  first.SetEnabled(true);
  second.SetEnabled(true);
  first.SetEnabled(true);  // no change, nothing told
  first.SetEnabled(false);
  second.SetEnabled(false);
  EXPECT_EQ(TickingTold, (std::vector<bool>{true, true, true, false}));
}

TEST(TTimer, SetToAnIntervalOfZeroWhileOnAsksForNoMoreFrames) {
  TickingTold.clear();
  TTimer timer;
  timer.SetInterval(5);
  timer.SetEnabled(true);
  EXPECT_TRUE(TickingTold.back());
  timer.SetInterval(0);  // on, but never due: no frame need come for it
  EXPECT_FALSE(TickingTold.back());
  timer.SetInterval(5);
  EXPECT_TRUE(TickingTold.back());
}

TEST(AdvanceTimers, RunsEveryEnabledTimerAndStopTimersEndsThemAll) {
  TTimer running, stopped;
  int running_calls = 0, stopped_calls = 0;
  running.SetInterval(5);
  stopped.SetInterval(5);
  running.OnTimer = [&](TTimer*) { ++running_calls; };
  stopped.OnTimer = [&](TTimer*) { ++stopped_calls; };
  running.SetEnabled(true);
  AdvanceTimers(10);
  EXPECT_EQ(running_calls, 2);
  EXPECT_EQ(stopped_calls, 0);
  StopTimers();
  EXPECT_FALSE(running.Enabled());
  AdvanceTimers(10);
  EXPECT_EQ(running_calls, 2);
}

}  // namespace
