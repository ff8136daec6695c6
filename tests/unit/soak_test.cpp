// A million ticks with the count changing at random between them: the model
// keeps its invariants whatever the sequence of counts, and each tick erases
// every vertex where it was last drawn, over the count read then.
#include "polygon/animation_tick.h"
#include "polygon/polygon_model.h"
#include "runtime/random.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

constexpr int Width = 688;
constexpr int Height = 453;

// Keeps one tick's outlines: the corners of the erased one and of the drawn
// one, in order (each edge starts at its corner).
class OutlineSurface : public DrawingSurface {
public:
  void SetPenColor(TColor color) override { erasing_ = color == TColor::clBtnFace; }
  void MoveTo(int x, int y) override { (erasing_ ? erased : drawn).push_back({x, y}); }
  void LineTo(int, int) override {}
  void Clear() {
    erased.clear();
    drawn.clear();
  }

  std::vector<Point> erased, drawn;

private:
  bool erasing_ = false;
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

  OutlineSurface surface;
  FixedCount count;
  // Where each vertex was last drawn; none until it has been.
  std::array<std::optional<Point>, MaxVertices> last_drawn;
  for (int tick = 0; tick < 1'000'000; ++tick) {
    if (Random(50) == 0) count.n = 2 + Random(9);
    const auto before_x = VertexX, before_y = VertexY, before_sx = StepX, before_sy = StepY;

    surface.Clear();
    RunAnimationTick(surface, count, Width, Height);

    ASSERT_EQ(surface.erased.size(), static_cast<std::size_t>(count.n)) << "tick " << tick << ": the erase's count";
    ASSERT_EQ(surface.drawn.size(), static_cast<std::size_t>(count.n)) << "tick " << tick << ": the draw's count";
    for (int k = 0; k < count.n; ++k) {
      if (last_drawn[k]) {
        ASSERT_EQ(surface.erased[k], *last_drawn[k]) << "tick " << tick << ": vertex " << k;
      }
      last_drawn[k] = surface.drawn[k];
    }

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
