// The form's timer when the system refuses it a timer: it reads on though
// no tick comes and it never runs, so the next switch turns it off.
#include "runtime/exceptions.h"
#include "runtime/timer_core.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class RefusedTimer : public TimerCore<RefusedTimer> {
public:
  bool refused = true;  // what the system answers the next Arm()
  int arms = 0, disarms = 0;

private:
  friend class TimerCore<RefusedTimer>;
  void Arm() {
    ++arms;
    if (refused) throw EOutOfResources("Not enough timers available");
  }
  void Disarm() { ++disarms; }
};

TEST(ARefusedTimer, ReadsOnNeverRunsAndTheNextSwitchTurnsItOff) {
  RefusedTimer timer;
  std::vector<bool> told;
  timer.WhenRunning([&told](bool running) { told.push_back(running); });
  try {
    timer.SetEnabled(true);
    ADD_FAILURE() << "the refusal was not raised";
  } catch (const EOutOfResources& error) {
    EXPECT_STREQ(error.what(), "Not enough timers available");
  }
  EXPECT_TRUE(timer.Enabled()) << "reads off: the next click would ask again instead of stopping";
  EXPECT_FALSE(timer.Running()) << "reads as running with no tick";
  // The start/stop click toggles it on its own value: back to off.
  timer.SetEnabled(!timer.Enabled());
  EXPECT_FALSE(timer.Enabled());
  EXPECT_EQ(timer.disarms, 1);
  // And the click after asks the system again.
  timer.refused = false;
  timer.SetEnabled(!timer.Enabled());
  EXPECT_TRUE(timer.Enabled());
  EXPECT_EQ(timer.arms, 2);
  EXPECT_FALSE(timer.Running()) << "runs before a tick came";
  EXPECT_TRUE(told.empty()) << "told it ran";
}

}  // namespace
