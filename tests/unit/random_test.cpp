#include "runtime/random.h"

#include <gtest/gtest.h>

#include <array>

TEST(Random, CoversTheWholeRangeUniformly) {
  RandSeed(12345);
  std::array<int, 5> counts{};
  const int draws = 50000;
  for (int i = 0; i < draws; ++i) {
    const int value = Random(5);
    ASSERT_GE(value, 0);
    ASSERT_LT(value, 5);
    ++counts[value];
  }
  // Each bucket expects 10000; 5 standard deviations is about 450.
  for (int count : counts) EXPECT_NEAR(count, draws / 5, 450);
}

TEST(Random, RangeOfOneAlwaysGivesZero) {
  for (int i = 0; i < 100; ++i) EXPECT_EQ(Random(1), 0);
}

TEST(Randomize, TwoSeedingsInQuickSuccessionDiffer) {
  Randomize();
  std::array<int, 8> first{};
  for (int& v : first) v = Random(1 << 30);
  Randomize();
  std::array<int, 8> second{};
  for (int& v : second) v = Random(1 << 30);
  EXPECT_NE(first, second);
}
