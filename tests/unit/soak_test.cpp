// A million ticks with the count changing at random between them: the model
// keeps its invariants whatever the sequence of counts.
#include "polygon/animation_tick.h"
#include "polygon/polygon_model.h"
#include "runtime/random.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr int Width = 688;
constexpr int Height = 453;

class NullSurface : public DrawingSurface {
public:
  void SetPenColor(TColor) override {}
  void MoveTo(int, int) override {}
  void LineTo(int, int) override {}
};

class FixedCount : public VertexCountSource {
public:
  int n = 2;
  int ReadVertexCount() override { return n; }
};

TEST(Soak, MillionTicksKeepTheModelsInvariants) {
  SeedPolygon();
  RandSeed(2024);
  auto magnitude_x = StepX, magnitude_y = StepY;
  for (int k = 0; k < MaxVertices; ++k) {
    magnitude_x[k] = std::abs(StepX[k]);
    magnitude_y[k] = std::abs(StepY[k]);
  }

  NullSurface surface;
  FixedCount count;
  for (int tick = 0; tick < 1'000'000; ++tick) {
    if (Random(50) == 0) count.n = 2 + Random(9);
    const auto before_x = VertexX, before_y = VertexY, before_sx = StepX, before_sy = StepY;

    RunAnimationTick(surface, count, Width, Height);

    for (int k = 0; k < MaxVertices; ++k) {
      if (k >= count.n) {
        ASSERT_EQ(VertexX[k], before_x[k]) << "tick " << tick << " moved idle slot " << k;
        ASSERT_EQ(VertexY[k], before_y[k]);
        ASSERT_EQ(StepX[k], before_sx[k]);
        ASSERT_EQ(StepY[k], before_sy[k]);
        continue;
      }
      ASSERT_EQ(std::abs(StepX[k]), magnitude_x[k]) << "tick " << tick;
      ASSERT_EQ(std::abs(StepY[k]), magnitude_y[k]) << "tick " << tick;
      ASSERT_GE(VertexX[k], -4);
      ASSERT_LE(VertexX[k], Width + 4);
      ASSERT_GE(VertexY[k], -4);
      ASSERT_LE(VertexY[k], Height + 4);
      ASSERT_EQ(PreviousPosition(k), (Point{before_x[k], before_y[k]}));
    }
  }
}

}  // namespace
