// The program's random numbers: one generator and what seeds it.
#include "runtime/random.h"

#include <chrono>
#include <random>
#include <unistd.h>
#include <vector>

namespace {

std::mt19937_64& Generator() {
  static std::mt19937_64 generator;
  return generator;
}

}  // namespace

SeedSources CurrentSeedSources() {
  using std::chrono::duration_cast, std::chrono::nanoseconds;
  std::random_device entropy;
  const auto since_epoch = [](auto clock_now) {
    return static_cast<std::uint64_t>(duration_cast<nanoseconds>(clock_now.time_since_epoch()).count());
  };
  return {since_epoch(std::chrono::system_clock::now()), since_epoch(std::chrono::steady_clock::now()),
          static_cast<std::uint64_t>(getpid()),
          {entropy(), entropy()}};
}

void Randomize() { RandomizeFrom(CurrentSeedSources()); }

void RandomizeFrom(const SeedSources& sources) {
  // A seed sequence keeps 32 bits of each value: every source goes in as
  // its two halves.
  std::vector<std::uint32_t> words;
  for (const std::uint64_t source : {sources.wall_clock_ns, sources.steady_clock_ns, sources.process_id,
                                     sources.entropy[0], sources.entropy[1]}) {
    words.push_back(static_cast<std::uint32_t>(source));
    words.push_back(static_cast<std::uint32_t>(source >> 32));
  }
  std::seed_seq seed(words.begin(), words.end());
  Generator().seed(seed);
}

void RandSeed(std::uint64_t seed) { Generator().seed(seed); }

std::int32_t Random(std::int32_t range) {
  // Rejection sampling: no modulo bias, whatever the range.
  const std::uint64_t span = static_cast<std::uint64_t>(range);
  // The largest multiple of span within UINT64_MAX, so that each remainder has equally many values
  // below it. For span 10 it ends in 610, and draws ending in 610 to 615 are repeated.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t value;
  do {
    value = Generator()();
  } while (value >= limit);
  return static_cast<std::int32_t>(value % span);
}
