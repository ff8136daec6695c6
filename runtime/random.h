// The program's random numbers.
#pragma once

#include <array>
#include <cstdint>

// The program's pseudo-random generator.

// What a seeding takes from the moment and the process it runs in. Each part
// alone tells two seedings apart: the clocks two runs started at different
// times, the process id two started in the same instant, the system's
// entropy two where the clock is coarse and there is no process of one's own
// (a browser).
struct SeedSources {
  std::uint64_t wall_clock_ns, steady_clock_ns, process_id;
  std::array<std::uint64_t, 2> entropy;
};

// Those of now, in this process.
SeedSources CurrentSeedSources();

// Seeds the generator from the current sources, so that every run, even two
// started in the same second, draws a different sequence.
void Randomize();

// Seeds the generator from the given sources.
void RandomizeFrom(const SeedSources& sources);

// Seeds the generator with a fixed value, for reproducible runs.
void RandSeed(std::uint64_t seed);

// A uniformly distributed integer in 0..range-1; range must be positive.
std::int32_t Random(std::int32_t range);
