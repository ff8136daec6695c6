// The rule every layer's timer keeps, on the timer whose intervals the host
// says have elapsed.
#include "platform/timer.h"
#include "timer_behaviour.h"

// Named outside any anonymous namespace: CTest lists the tests by it.
struct HostLoop {
  static void RunFor(TTimer& timer, int intervals) {
    for (int i = 0; i < intervals; ++i) timer.Elapse();
  }
};

INSTANTIATE_TYPED_TEST_SUITE_P(Timer, TimerRule, HostLoop);
