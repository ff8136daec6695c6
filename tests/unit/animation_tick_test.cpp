#include "polygon/animation_tick.h"

#include "polygon/vertex_count.h"
#include "polygon_fixture.h"
#include "recording_surface.h"
#include "runtime/exceptions.h"

#include <gmock/gmock.h>

#include <string>

namespace {

constexpr int Width = 688;
constexpr int Height = 453;

// The count as the window gives it: the field's text through the count check.
class TextCount : public VertexCountSource {
public:
  explicit TextCount(std::string text) : text(std::move(text)) {}
  int ReadVertexCount() override {
    ++reads;
    return VertexCountFromText(text);
  }
  std::string text;
  int reads = 0;
};

class AnimationTick : public PolygonTest {
protected:
  // The calls one phase should make: n edges through the given vertices.
  template <class VertexAt>
  static std::vector<SurfaceCall> Outline(TColor pen, int n, VertexAt at) {
    std::vector<SurfaceCall> calls{PenCall(pen)};
    for (int k = 0; k < n; ++k) {
      const Point from = at(k), to = at((k + 1) % n);
      calls.push_back(MoveCall(from.x, from.y));
      calls.push_back(LineCall(to.x, to.y));
    }
    return calls;
  }

  RecordingSurface surface;
};

TEST_F(AnimationTick, TwoVerticesDrawTheSameSegmentBothWays) {
  Place(0, {100, 50}, {2, 3});
  Place(1, {200, 80}, {-1, 4});
  TextCount count("2");
  RunAnimationTick(surface, count, Width, Height);
  EXPECT_THAT(surface.calls,
              testing::ElementsAre(PenCall(TColor::clBtnFace), MoveCall(98, 47), LineCall(201, 76),
                                   MoveCall(201, 76), LineCall(98, 47),  //
                                   PenCall(TColor::clBlack), MoveCall(100, 50), LineCall(200, 80),
                                   MoveCall(200, 80), LineCall(100, 50)));
  EXPECT_EQ(CurrentPosition(0), (Point{102, 53}));
  EXPECT_EQ(CurrentPosition(1), (Point{199, 84}));
  EXPECT_EQ(count.reads, 3);
}

TEST_F(AnimationTick, ErasesThenDrawsEveryEdgeInOrderForThreeAndTenVertices) {
  for (int n : {3, 10}) {
    SetUp();
    surface.calls.clear();
    PlaceInside(MaxVertices);
    auto expected = Outline(TColor::clBtnFace, n, PreviousPosition);
    const auto drawn = Outline(TColor::clBlack, n, CurrentPosition);
    expected.insert(expected.end(), drawn.begin(), drawn.end());
    const auto untouched_x = VertexX[n % MaxVertices];

    TextCount count(std::to_string(n));
    RunAnimationTick(surface, count, Width, Height);

    EXPECT_EQ(surface.calls, expected) << "n = " << n;
    EXPECT_EQ(surface.calls.size(), 2u + 4u * n);
    if (n < MaxVertices) {
      EXPECT_EQ(VertexX[n], untouched_x);
    }
  }
}

TEST_F(AnimationTick, NextEraseRetracesExactlyWhatThisTickDrew) {
  PlaceInside(5);
  Place(2, {0, 0}, {-3, -2});  // bounces during the advance
  Place(4, {Width, Height}, {4, 5});
  TextCount count("5");
  RunAnimationTick(surface, count, Width, Height);
  const std::vector<SurfaceCall> drawn(surface.calls.begin() + 11, surface.calls.end());

  surface.calls.clear();
  ErasePolygon(surface, count);
  ASSERT_EQ(surface.calls.size(), drawn.size());
  EXPECT_EQ(surface.calls.front(), PenCall(TColor::clBtnFace));
  EXPECT_TRUE(std::equal(drawn.begin() + 1, drawn.end(), surface.calls.begin() + 1));
}

TEST_F(AnimationTick, CountThatIsNoNumberSetsTheErasePenThenStops) {
  PlaceInside(MaxVertices);
  const auto x = VertexX, y = VertexY;
  TextCount count("abc");
  try {
    RunAnimationTick(surface, count, Width, Height);
    FAIL() << "the tick went through";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'abc' is not a valid integer value");
  }
  EXPECT_THAT(surface.calls, testing::ElementsAre(PenCall(TColor::clBtnFace)));
  EXPECT_EQ(VertexX, x);
  EXPECT_EQ(VertexY, y);
}

TEST_F(AnimationTick, CountsOutsideTwoToTenAreRefusedBeforeAnythingIsDrawnOrMoved) {
  PlaceInside(MaxVertices);
  const auto x = VertexX;
  for (const char* text : {"11", "1", "0", "-3", "2147483647"}) {
    surface.calls.clear();
    TextCount count(text);
    try {
      RunAnimationTick(surface, count, Width, Height);
      ADD_FAILURE() << "accepted " << text;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), std::string("Vertex count must be between 2 and 10, not ") + text);
    }
    EXPECT_THAT(surface.calls, testing::ElementsAre(PenCall(TColor::clBtnFace))) << text;
  }
  EXPECT_EQ(VertexX, x);
}

TEST_F(AnimationTick, AdvanceUsesTheWindowSizeItIsGiven) {
  Place(0, {300, 200}, {3, 1});
  Place(1, {100, 100}, {1, 1});
  TextCount count("2");
  RunAnimationTick(surface, count, 300, 600);  // vertex 0 sits on the right edge
  EXPECT_EQ(CurrentPosition(0), (Point{297, 201}));
}

}  // namespace
