// What every layer's timer does, written once and run against each layer's
// TTimer on that layer's own loop. A layer instantiates the suites with a
// driver of its loop:
//   struct Loop {
//     // Runs the layer's loop for about that many of the timer's intervals,
//     // running every tick that comes due meanwhile.
//     static void RunFor(TTimer& timer, int intervals);
//   };
//   INSTANTIATE_TYPED_TEST_SUITE_P(Timer, TimerRule, Loop);
// A layer whose ticks come by the clock also runs TimerRate, whose driver
// adds RunNextTick() (waits for the next tick and runs it), BeforeStart(try)
// (what comes before each start: a late tick, or the input that starts it,
// whose time is then the start's) and
// EarliestFirstTickMs (how much sooner than an interval the layer's clock
// may show a first tick).
#pragma once

#include "heartbeat.h"
#include "platform/timer.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

template <class Loop>
class TimerRule : public testing::Test {
protected:
  static constexpr int Interval = 5;
  static constexpr int MostIntervals = 400;  // two seconds at 5 ms: a tick that never comes

  TimerRule() { timer.SetInterval(Interval); }

  // Runs the loop until the condition holds, one interval at a time.
  void RunUntil(const std::function<bool()>& condition) {
    for (int i = 0; i < MostIntervals && !condition(); ++i) Loop::RunFor(timer, 1);
    ASSERT_TRUE(condition()) << "still not so after " << MostIntervals << " intervals";
  }

  TTimer timer;
  std::vector<TTimer*> senders;  // each tick's Sender
  std::vector<bool> told;        // what WhenRunning told, in order
};

TYPED_TEST_SUITE_P(TimerRule);

TYPED_TEST_P(TimerRule, TicksWithItselfAsSenderOnlyWhileEnabled) {
  auto& t = *this;
  t.timer.OnTimer = [&t](TTimer* sender) { t.senders.push_back(sender); };
  TypeParam::RunFor(t.timer, 3);
  EXPECT_TRUE(t.senders.empty()) << "ticks before it was enabled";
  t.timer.SetEnabled(true);
  t.RunUntil([&t] { return t.senders.size() >= 3; });
  EXPECT_EQ(t.senders, std::vector<TTimer*>(t.senders.size(), &t.timer));
  t.timer.SetEnabled(false);
  const std::size_t ticked = t.senders.size();
  TypeParam::RunFor(t.timer, 4);
  EXPECT_EQ(t.senders.size(), ticked) << "ticks after it was disabled";
}

TYPED_TEST_P(TimerRule, RunsOnceATickCameThroughUntilSwitchedOff) {
  auto& t = *this;
  int ticks = 0;
  t.timer.OnTimer = [&ticks](TTimer*) { ++ticks; };
  t.timer.WhenRunning([&t](bool running) { t.told.push_back(running); });
  t.timer.SetEnabled(true);
  EXPECT_TRUE(t.timer.Enabled());
  EXPECT_FALSE(t.timer.Running()) << "running before a tick came";
  t.RunUntil([&t] { return t.timer.Running(); });
  EXPECT_GE(ticks, 1);
  t.timer.SetEnabled(true);  // already on: no switch
  EXPECT_TRUE(t.timer.Running());
  t.timer.SetEnabled(false);
  EXPECT_FALSE(t.timer.Running());
  EXPECT_EQ(t.told, (std::vector<bool>{true, false}));
}

TYPED_TEST_P(TimerRule, NeverRunsWhenItsFirstTickSwitchesItOff) {
  auto& t = *this;
  int ticks = 0;
  t.timer.OnTimer = [&ticks](TTimer* sender) {
    ++ticks;
    sender->SetEnabled(false);
  };
  t.timer.WhenRunning([&t](bool running) { t.told.push_back(running); });
  t.timer.SetEnabled(true);
  t.RunUntil([&t] { return !t.timer.Enabled(); });
  TypeParam::RunFor(t.timer, 4);
  EXPECT_EQ(ticks, 1);
  EXPECT_FALSE(t.timer.Running());
  EXPECT_TRUE(t.told.empty()) << "told it ran";
}

TYPED_TEST_P(TimerRule, ANewIntervalWhileOnKeepsItRunningAtThatInterval) {
  auto& t = *this;
  int ticks = 0;
  t.timer.OnTimer = [&ticks](TTimer*) { ++ticks; };
  t.timer.WhenRunning([&t](bool running) { t.told.push_back(running); });
  t.timer.SetEnabled(true);
  t.RunUntil([&t] { return t.timer.Running(); });
  t.timer.SetInterval(2 * t.Interval);
  EXPECT_EQ(t.timer.Interval(), 2 * t.Interval);
  EXPECT_TRUE(t.timer.Enabled());
  EXPECT_TRUE(t.timer.Running());
  const int before = ticks;
  t.RunUntil([&] { return ticks >= before + 2; });
  EXPECT_EQ(t.told, (std::vector<bool>{true}));
}

TYPED_TEST_P(TimerRule, RunsWithoutAHandlerToo) {
  auto& t = *this;
  t.timer.SetEnabled(true);
  t.RunUntil([&t] { return t.timer.Running(); });
}

// An interval of 0 or less never passes: no tick, however long the loop
// turns (timed by a second timer at the usual interval), until the
// interval is one that can pass; and none again once it is set back.
TYPED_TEST_P(TimerRule, AnIntervalOfZeroOrLessNeverTicks) {
  auto& t = *this;
  TTimer clock;
  clock.SetInterval(t.Interval);
  clock.SetEnabled(true);
  int ticks = 0;
  // A loop that runs such a timer at once, again and again, is let go.
  t.timer.OnTimer = [&ticks](TTimer* sender) {
    if (++ticks % 100 == 0) sender->SetEnabled(false);
  };
  for (const int interval : {0, -5}) {
    t.timer.SetInterval(interval);
    t.timer.SetEnabled(true);
    TypeParam::RunFor(t.timer, 3);
    TypeParam::RunFor(clock, 20);
    EXPECT_EQ(ticks, 0) << "an interval of " << interval << " ticked";
    EXPECT_TRUE(t.timer.Enabled());
    EXPECT_FALSE(t.timer.Running());
    t.timer.SetEnabled(false);
  }
  t.timer.SetEnabled(true);
  t.timer.SetInterval(t.Interval);
  t.RunUntil([&ticks] { return ticks >= 2; });
  t.timer.SetInterval(0);
  const int before = ticks;
  TypeParam::RunFor(clock, 20);
  EXPECT_EQ(ticks, before) << "ticked on after its interval became 0";
}

REGISTER_TYPED_TEST_SUITE_P(TimerRule, TicksWithItselfAsSenderOnlyWhileEnabled,
                            RunsOnceATickCameThroughUntilSwitchedOff, NeverRunsWhenItsFirstTickSwitchesItOff,
                            ANewIntervalWhileOnKeepsItRunningAtThatInterval, RunsWithoutAHandlerToo,
                            AnIntervalOfZeroOrLessNeverTicks);

template <class Loop>
class TimerRate : public testing::Test {
protected:
  static constexpr int Interval = 5;
};

TYPED_TEST_SUITE_P(TimerRate);

TYPED_TEST_P(TimerRate, RepeatsEveryInterval) {
  ExpectTicksEvery(TicksOfATimer<TTimer>(this->Interval, TypeParam::RunNextTick), this->Interval);
}

TYPED_TEST_P(TimerRate, FirstTickComesOneIntervalAfterTheStart) {
  const double quickest = QuickestFirstTickMs<TTimer>(this->Interval, TypeParam::BeforeStart, TypeParam::RunNextTick);
  EXPECT_LE(quickest, this->Interval + 0.8);
  EXPECT_GE(quickest, this->Interval - TypeParam::EarliestFirstTickMs);
}

// A new interval set while the timer is on is the one its ticks keep from then on.
TYPED_TEST_P(TimerRate, ANewIntervalWhileOnIsTheOneItsTicksKeep) {
  const int longer = this->Interval + 1;
  std::vector<TickClock::time_point> ticks;
  bool recording = false;
  TTimer timer;
  timer.SetInterval(this->Interval);
  timer.OnTimer = [&](TTimer* sender) {
    if (!recording) return;
    ticks.push_back(TickClock::now());
    if (ticks.size() == RunTicks) sender->SetEnabled(false);
  };
  timer.SetEnabled(true);
  for (int i = 0; i < 3 && !testing::Test::HasFatalFailure(); ++i) TypeParam::RunNextTick();
  timer.SetInterval(longer);
  recording = true;
  while (timer.Enabled() && !testing::Test::HasFatalFailure()) TypeParam::RunNextTick();
  ExpectTicksEvery(ticks, longer);
}

// Only the layers whose ticks come by the clock run it.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(TimerRate);

REGISTER_TYPED_TEST_SUITE_P(TimerRate, RepeatsEveryInterval, FirstTickComesOneIntervalAfterTheStart,
                            ANewIntervalWhileOnIsTheOneItsTicksKeep);
