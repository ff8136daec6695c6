#include "runtime/random.h"

#include <chrono>
#include <random>
#include <unistd.h>

namespace {

std::mt19937_64& Generator() {
  static std::mt19937_64 generator;
  return generator;
}

}  // namespace

void Randomize() {
  // Nanoseconds of the wall clock and of the steady clock, the process id,
  // and the system's entropy source: two runs started in the same instant
  // still differ by their pid, and where the clock is coarse and there is no
  // process of one's own (a browser), by the entropy.
  const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
  const auto steady = std::chrono::steady_clock::now().time_since_epoch().count();
  std::random_device entropy;
  std::seed_seq seed{static_cast<std::uint64_t>(wall), static_cast<std::uint64_t>(steady),
                     static_cast<std::uint64_t>(getpid()), static_cast<std::uint64_t>(entropy()),
                     static_cast<std::uint64_t>(entropy())};
  Generator().seed(seed);
}

void RandSeed(std::uint64_t seed) { Generator().seed(seed); }

std::int32_t Random(std::int32_t range) {
  // Rejection sampling: no modulo bias, whatever the range.
  const std::uint64_t span = static_cast<std::uint64_t>(range);
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  std::uint64_t value;
  do {
    value = Generator()();
  } while (value >= limit);
  return static_cast<std::int32_t>(value % span);
}
