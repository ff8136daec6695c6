// What a one-pixel line from one point towards another must cover, checked
// by its properties rather than by drawing it again: one pixel for every
// step along the major axis, from the start pixel up to the one before the
// end point, each within half a pixel of the ideal line, so that they form
// an 8-connected chain without gaps or doubled pixels.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <set>
#include <utility>

using PixelSet = std::set<std::pair<int, int>>;

inline testing::AssertionResult IsLineWithoutItsEnd(const PixelSet& pixels, std::pair<int, int> from,
                                                    std::pair<int, int> to) {
  const auto [x0, y0] = from;
  const auto [x1, y1] = to;
  const int dx = x1 - x0, dy = y1 - y0;
  const bool along_x = std::abs(dx) >= std::abs(dy);
  const int steps = along_x ? std::abs(dx) : std::abs(dy);
  if (static_cast<int>(pixels.size()) != steps)
    return testing::AssertionFailure() << pixels.size() << " pixels for " << steps << " steps";
  if (steps == 0) return testing::AssertionSuccess();
  if (!pixels.count(from)) return testing::AssertionFailure() << "the start pixel is missing";
  if (pixels.count(to)) return testing::AssertionFailure() << "the end pixel is covered";

  std::map<int, int> minor_at;  // major coordinate -> minor coordinate
  for (const auto& [x, y] : pixels) {
    const int major = along_x ? x : y, minor = along_x ? y : x;
    if (!minor_at.emplace(major, minor).second)
      return testing::AssertionFailure() << "two pixels at " << (along_x ? "x = " : "y = ") << major;
  }
  const int major0 = along_x ? x0 : y0, minor0 = along_x ? y0 : x0;
  const int major_step = (along_x ? dx : dy) > 0 ? 1 : -1;
  const double slope = along_x ? static_cast<double>(dy) / dx : static_cast<double>(dx) / dy;
  int previous_minor = minor0;
  for (int i = 0; i < steps; ++i) {
    const int major = major0 + i * major_step;
    const auto found = minor_at.find(major);
    if (found == minor_at.end()) return testing::AssertionFailure() << "a gap at " << major;
    const double ideal = minor0 + slope * (major - major0);
    if (std::abs(found->second - ideal) > 0.5 + 1e-9)
      return testing::AssertionFailure() << "pixel " << found->second << " at " << major << " is off the line ("
                                         << ideal << ")";
    if (std::abs(found->second - previous_minor) > 1)
      return testing::AssertionFailure() << "not 8-connected at " << major;
    previous_minor = found->second;
  }
  return testing::AssertionSuccess();
}

// Segments in every octant, steep and shallow, short and long, on the axes
// and on the diagonals.
inline const std::pair<std::pair<int, int>, std::pair<int, int>> TestSegments[] = {
    {{10, 10}, {90, 10}},  {{90, 20}, {10, 20}},  {{20, 10}, {20, 90}},  {{30, 90}, {30, 10}},
    {{10, 10}, {90, 90}},  {{90, 90}, {10, 10}},  {{10, 90}, {90, 10}},  {{90, 10}, {10, 90}},
    {{10, 30}, {97, 61}},  {{97, 61}, {10, 30}},  {{40, 5}, {53, 94}},   {{53, 94}, {40, 5}},
    {{12, 70}, {88, 52}},  {{88, 52}, {12, 70}},  {{70, 12}, {61, 95}},  {{61, 95}, {70, 12}},
    {{50, 50}, {51, 50}},  {{50, 50}, {51, 51}},  {{50, 50}, {50, 50}},  {{5, 40}, {95, 41}},
};

// Draws each test segment in black through trace(black, from, to), checks
// what black_pixels() then reads back, retraces it in the background colour
// and checks that nothing is left.
template <class Trace, class BlackPixels>
void CheckEveryTestSegmentDrawnAndErased(Trace trace, BlackPixels black_pixels) {
  ASSERT_TRUE(black_pixels().empty());
  for (const auto& [from, to] : TestSegments) {
    SCOPED_TRACE(testing::Message() << "(" << from.first << "," << from.second << ") -> (" << to.first << ","
                                    << to.second << ")");
    trace(true, from, to);
    EXPECT_TRUE(IsLineWithoutItsEnd(black_pixels(), from, to));
    trace(false, from, to);
    EXPECT_TRUE(black_pixels().empty());
  }
}
