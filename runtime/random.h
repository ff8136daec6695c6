#pragma once

#include <cstdint>

// The program's pseudo-random generator.

// Seeds the generator from the clock, so that every run, even two started in
// the same second, draws a different sequence.
void Randomize();

// Seeds the generator with a fixed value, for reproducible runs.
void RandSeed(std::uint64_t seed);

// A uniformly distributed integer in 0..range-1; range must be positive.
std::int32_t Random(std::int32_t range);
