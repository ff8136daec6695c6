// The program's random numbers.
#include "runtime/random.h"

#include <gtest/gtest.h>

#include <array>

TEST(Random, CoversTheWholeRangeUniformly) {
  // The fixed seed repeats the same 50000 draws in each run, so the tolerance below cannot fail by
  // chance now and then.
  RandSeed(12345);
  std::array<int, 5> counts{};
  const int draws = 50000;
  for (int i = 0; i < draws; ++i) {
    const int value = Random(5);
    // These are ASSERTs because a value outside 0 to 4 would index past counts below.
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

// Reseeds the shared generator and takes eight draws, so two results are equal only if all eight
// agree.
std::array<int, 8> DrawnAfter(const SeedSources& sources) {
  RandomizeFrom(sources);
  std::array<int, 8> drawn{};
  // With a range of 2^30, different seeds hardly ever match by chance.
  for (int& v : drawn) v = Random(1 << 30);
  return drawn;
}

// Two seedings that share all but one source: the one they differ in is
// enough to give them different sequences, and equal sources the same.
TEST(RandomizeFrom, EachSourceAloneTellsTwoSeedingsApart) {
  const SeedSources same_instant{1'766'000'000'000'000'000, 42'000'000, 4242, {7, 9}};
  const auto base = DrawnAfter(same_instant);
  // Eight draws have moved the generator on since base, so equality shows that seeding replaces
  // its whole state.
  EXPECT_EQ(DrawnAfter(same_instant), base);
  struct Case {
    const char* what;
    void (*change)(SeedSources&);
  };
  // The 2^32 step leaves the clock's low 32 bits as they were, so a seeding that dropped the high
  // half would fail here.
  for (const Case& c : {Case{"the wall clock, 1 ns later", [](SeedSources& s) { s.wall_clock_ns += 1; }},
                        Case{"the wall clock, 2^32 ns later", [](SeedSources& s) { s.wall_clock_ns += 1ull << 32; }},
                        Case{"the steady clock, 1 ns later", [](SeedSources& s) { s.steady_clock_ns += 1; }},
                        Case{"the next process", [](SeedSources& s) { s.process_id += 1; }},
                        Case{"the first entropy word", [](SeedSources& s) { s.entropy[0] ^= 1; }},
                        Case{"the second entropy word", [](SeedSources& s) { s.entropy[1] ^= 1; }}}) {
    // Starts from a fresh copy so that changes don't add up across cases.
    SeedSources other = same_instant;
    c.change(other);
    EXPECT_NE(DrawnAfter(other), base) << c.what;
  }
}

TEST(CurrentSeedSources, AreThisProcessAndClocksThatMove) {
  const SeedSources first = CurrentSeedSources();
  const SeedSources second = CurrentSeedSources();
  EXPECT_EQ(first.process_id, second.process_id);
  EXPECT_NE(first.process_id, 0u);
  // Equality is allowed, as both reads may fall within one clock step.
  EXPECT_LE(first.steady_clock_ns, second.steady_clock_ns);
  EXPECT_GT(first.wall_clock_ns, 1'600'000'000'000'000'000u) << "a wall clock in nanoseconds since 1970";
  EXPECT_NE(first.entropy, second.entropy);
}
