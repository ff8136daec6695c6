// The polygon's moves: inside the window, off its edges, every count.
#include "polygon_fixture.h"

#include <cstdlib>

namespace {

constexpr int Width = 688;
constexpr int Height = 453;

using PolygonModel = PolygonTest;

// Seeding fills all the slots, whatever count is later advanced. The values are random, so one run
// proves little and the ranges are checked over 200 runs.
TEST_F(PolygonModel, SeedingFillsAllTenSlotsWithinTheirRanges) {
  for (int run = 0; run < 200; ++run) {
    SeedPolygon();
    for (int k = 0; k < MaxVertices; ++k) {
      EXPECT_GE(VertexX[k], 20);
      EXPECT_LE(VertexX[k], 419);
      EXPECT_GE(VertexY[k], 20);
      EXPECT_LE(VertexY[k], 419);
      EXPECT_GE(StepX[k], 1);
      EXPECT_LE(StepX[k], 5);
      EXPECT_GE(StepY[k], 1);
      EXPECT_LE(StepY[k], 5);
    }
  }
}

TEST_F(PolygonModel, SeedingReachesBothEndsOfEveryRange) {
  struct Array {
    const char* name;
    // A reference, not a copy, so that each new seeding shows through the same entry.
    const std::array<std::int32_t, MaxVertices>& values;
    int lowest, highest;
    bool saw_lowest = false, saw_highest = false;
  };
  Array arrays[] = {{"VertexX", VertexX, 20, 419}, {"VertexY", VertexY, 20, 419},
                    {"StepY", StepY, 1, 5},        {"StepX", StepX, 1, 5}};
  // 10,000 draws of 400 values: each end is missed with a chance of e^-25.
  for (int run = 0; run < 1000; ++run) {
    SeedPolygon();
    for (Array& array : arrays)
      for (int k = 0; k < MaxVertices; ++k) {
        array.saw_lowest |= array.values[k] == array.lowest;
        array.saw_highest |= array.values[k] == array.highest;
      }
  }
  for (const Array& array : arrays) {
    EXPECT_TRUE(array.saw_lowest) << array.name << " never " << array.lowest;
    EXPECT_TRUE(array.saw_highest) << array.name << " never " << array.highest;
  }
}

struct BounceCase {
  const char* what;
  int x, step_x;            // before the advance
  int expected_x, expected_step_x;
};

// PolygonTest already derives from testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class Bounce : public PolygonTest, public testing::WithParamInterface<BounceCase> {};

// The edge test looks at the position before the move. From 0 with step -3 the step turns to 3 and
// the vertex lands on 3; from 1 with step -5 no edge is touched yet, so it goes on to -4 with its
// step unchanged.
TEST_P(Bounce, TurnsOnOrBeyondAnEdgeBeforeMoving) {
  const BounceCase& c = GetParam();
  Place(0, {c.x, 200}, {c.step_x, 1});
  Place(1, {300, 200}, {1, 1});
  AdvancePolygon(2, Width, Height);
  EXPECT_EQ(VertexX[0], c.expected_x) << c.what;
  EXPECT_EQ(StepX[0], c.expected_step_x) << c.what;
}

// The edge sets the direction of the step and does not merely flip it. A vertex at -50 with step 4
// keeps the 4 and reaches -46; flipped, it would move further out and turn again at every advance
// without getting back in.
INSTANTIATE_TEST_SUITE_P(
    Edges, Bounce,
    testing::Values(BounceCase{"at left edge moving left", 0, -3, 3, 3},
                    BounceCase{"beyond left edge", -4, -5, 1, 5},
                    BounceCase{"just inside left edge", 1, -5, -4, -5},
                    BounceCase{"just inside right edge", Width - 1, 5, Width + 4, 5},
                    BounceCase{"beyond right edge", Width + 4, 5, Width - 1, -5},
                    BounceCase{"exactly on right edge", Width, 2, Width - 2, -2},
                    BounceCase{"in the middle", 300, -2, 298, -2},
                    // Left outside by a window that shrank: already heading back in.
                    BounceCase{"far beyond right edge moving in", Width + 200, -3, Width + 197, -3},
                    BounceCase{"far beyond left edge moving in", -50, 4, -46, 4}));

// At y 453 the vertex is on the bottom edge but well short of 688, so a check against the width
// would let it run on to 456 and not turn it back to 450.
TEST_F(PolygonModel, VerticalBounceUsesTheHeight) {
  Place(0, {200, Height}, {1, 3});
  Place(1, {200, 0}, {1, -2});
  AdvancePolygon(2, Width, Height);
  EXPECT_EQ(VertexY[0], Height - 3);
  EXPECT_EQ(StepY[0], -3);
  EXPECT_EQ(VertexY[1], 2);
  EXPECT_EQ(StepY[1], 2);
}

TEST_F(PolygonModel, VertexThatStepsPastTheEdgeTurnsBackAtTheNextAdvance) {
  Place(0, {Width - 1, 100}, {5, 1});
  AdvancePolygon(1, Width, Height);
  EXPECT_EQ(VertexX[0], Width + 4);
  AdvancePolygon(1, Width, Height);
  EXPECT_EQ(VertexX[0], Width - 1);
  EXPECT_EQ(StepX[0], -5);
}

TEST_F(PolygonModel, SlotsBeyondTheCountStayUntouched) {
  PlaceInside(MaxVertices);
  // These are copies of the whole arrays, taken before the advance changes them.
  const auto x = VertexX, y = VertexY, sx = StepX, sy = StepY;
  AdvancePolygon(3, Width, Height);
  for (int k = 0; k < 3; ++k) EXPECT_NE(VertexX[k], x[k]);
  for (int k = 3; k < MaxVertices; ++k) {
    EXPECT_EQ(VertexX[k], x[k]);
    EXPECT_EQ(VertexY[k], y[k]);
    EXPECT_EQ(StepX[k], sx[k]);
    EXPECT_EQ(StepY[k], sy[k]);
  }
}

// Because the turn comes before the move, the new position less the new step is where the vertex
// stood: vertex 0 goes from (0, 0) to (3, 4) with step (3, 4).
TEST_F(PolygonModel, PreviousPositionIsWhereTheVertexStoodAlsoAfterABounce) {
  Place(0, {0, 0}, {-3, -4});              // bounces on both axes
  Place(1, {Width, Height}, {2, 5});       // bounces on both axes
  Place(2, {300, 200}, {-1, 2});           // plain move
  const Point before[] = {CurrentPosition(0), CurrentPosition(1), CurrentPosition(2)};
  AdvancePolygon(3, Width, Height);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(PreviousPosition(k), before[k]) << "vertex " << k;
  EXPECT_EQ(Step(0), (Point{3, 4}));
  EXPECT_EQ(Step(1), (Point{-2, -5}));
}

TEST_F(PolygonModel, EveryVertexComesBackIntoAWindowThatShrank) {
  // Ten vertices spread over a 688 x 453 window, which then shrinks to 200 x 150.
  for (int k = 0; k < MaxVertices; ++k) Place(k, {60 * k + 100, 40 * k + 60}, {1 + k % 5, 1 + (k + 3) % 5});
  constexpr int SmallWidth = 200, SmallHeight = 150;
  // Enough for the slowest way back: slot 5 starts at x 400 with step 1 and needs 200 advances to
  // reach the new edge at 200.
  for (int tick = 0; tick < 600; ++tick) AdvancePolygon(MaxVertices, SmallWidth, SmallHeight);
  // From then on every vertex stays within a step of the new edges.
  for (int tick = 0; tick < 400; ++tick) {
    AdvancePolygon(MaxVertices, SmallWidth, SmallHeight);
    for (int k = 0; k < MaxVertices; ++k) {
      // Steps are at most 5 and a vertex that has not turned is at least 1 inside, so it can
      // overshoot by no more than 4: 1 - 5 = -4, and 199 + 5 = 204.
      ASSERT_GE(VertexX[k], -4) << k;
      ASSERT_LE(VertexX[k], SmallWidth + 4) << k;
      ASSERT_GE(VertexY[k], -4) << k;
      ASSERT_LE(VertexY[k], SmallHeight + 4) << k;
    }
  }
}

}  // namespace
