// Lengths scaled between resolutions.
#include "runtime/scaling.h"

#include <gtest/gtest.h>

namespace {

struct ScaledLength {
  int design, dpi, expected;
};

// Lengths of the form designed at 96 dpi, worked out by hand.
const ScaledLength Cases[] = {
    {688, 96, 688},   {453, 96, 453},    {688, 144, 1032}, {453, 144, 680},  // 679.5 rounds up
    {688, 192, 1376}, {453, 192, 906},   {688, 72, 516},   {453, 72, 340},   // 339.75
    {688, 48, 344},   {453, 48, 227},    {57, 120, 71},    {15, 120, 19},    // 71.25, 18.75
    {21, 144, 32},    {25, 144, 38},     {41, 110, 47},    {1, 96, 1},       // 31.5, 37.5, 46.98
    {1, 47, 0},       {1, 48, 1},        {0, 192, 0},      {11, 768, 88},    // 0.49, 0.5
    {688, 768, 5504},
};

TEST(ScaleLength, ScalesByTheRatioOfResolutionsRoundingHalfUp) {
  // The design resolution stays at 96: 41 at 110 dpi is 41 * 110 / 96 = 46.98, so 47.
  for (const auto& [design, dpi, expected] : Cases)
    EXPECT_EQ(ScaleLength(design, 96, dpi), expected) << design << " at " << dpi << " dpi";
}

}  // namespace
