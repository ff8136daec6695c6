// The spinner's step from its field's text.
#include "runtime/spinner_step.h"

#include <gtest/gtest.h>

TEST(NextSpinnerPosition, StepsFromTheTypedNumberOrElseFromThePosition) {
  // The result is held to 2 to 10 after the step: "50" by -1 gives 49, then 10. Text that doesn't
  // convert, such as "5 ", steps from position: 3 + 1 = 4. "2147483647" by +1 must not wrap round.
  const struct {
    const char* text;
    int position, delta, expected;
  } cases[] = {
      {"7", 2, +1, 8},    {"7", 2, -1, 6},  {"10", 10, +1, 10}, {"2", 2, -1, 2},   {"50", 2, +1, 10},
      {"50", 2, -1, 10},  {"0", 2, +1, 2},  {"-4", 2, -1, 2},   {"$6", 2, +1, 7},  {" 5", 2, +1, 6},
      {"abc", 2, +1, 3},  {"", 4, -1, 3},   {"5 ", 3, +1, 4},   {"2147483647", 2, +1, 10},
      {"-2147483648", 2, -1, 2},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NextSpinnerPosition(c.text, c.position, c.delta, 2, 10), c.expected)
        << "'" << c.text << "' from " << c.position << " by " << c.delta;
}
