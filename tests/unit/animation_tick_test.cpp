/*
 * Runs one animation tick on a recording surface, then compares the calls it made and the vertices
 * it left behind. A tick sets the clBtnFace pen and retraces the polygon one step back, sets the
 * black pen and draws it where it stands, and only then moves the vertices on. The count comes
 * from text through a source that counts its reads, so the tests also see what a refused count
 * stops. Positions and steps are shared state, which a test has to place before the tick.
 */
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
    // Counted before the conversion, which may throw, so a refused read counts as well.
    ++reads;
    return VertexCountFromText(text);
  }
  std::string text;
  int reads = 0;
};

class AnimationTick : public PolygonTest {
protected:
  RecordingSurface surface;
};

TEST_F(AnimationTick, TwoVerticesDrawTheSameSegmentBothWays) {
  Place(0, {100, 50}, {2, 3});
  Place(1, {200, 80}, {-1, 4});
  TextCount count("2");
  RunAnimationTick(surface, count, Width, Height);
  // With two vertices the edge from the last back to the first is the first edge reversed, so each
  // pass is a pen and two edges. Vertex 0 at (100, 50) with step (2, 3) is erased at (98, 47), and
  // vertex 1 at (200, 80) with step (-1, 4) at (201, 76).
  EXPECT_THAT(surface.calls,
              testing::ElementsAre(PenCall(TColor::clBtnFace), MoveCall(98, 47), LineCall(201, 76),
                                   MoveCall(201, 76), LineCall(98, 47),  //
                                   PenCall(TColor::clBlack), MoveCall(100, 50), LineCall(200, 80),
                                   MoveCall(200, 80), LineCall(100, 50)));
  // The move follows the drawing: 100 + 2 and 50 + 3.
  EXPECT_EQ(CurrentPosition(0), (Point{102, 53}));
  EXPECT_EQ(CurrentPosition(1), (Point{199, 84}));
  // One read each for erasing, drawing and advancing.
  EXPECT_EQ(count.reads, 3);
}

TEST_F(AnimationTick, ErasesThenDrawsEveryEdgeInOrderForThreeVertices) {
  // Ten vertices are placed though three are used, so that vertex 3 has a position a wrong loop
  // bound would change.
  PlaceInside(MaxVertices);
  const auto untouched = VertexX[3];
  TextCount count("3");
  RunAnimationTick(surface, count, Width, Height);
  // Vertices 0..2 stand at (100, 50), (130, 70), (160, 90) with steps
  // (1, -3), (2, -4), (3, -5); they stood one step back before.
  EXPECT_EQ(surface.calls, (std::vector<SurfaceCall>{
      PenCall(TColor::clBtnFace),
      MoveCall(99, 53), LineCall(128, 74),
      MoveCall(128, 74), LineCall(157, 95),
      MoveCall(157, 95), LineCall(99, 53),
      PenCall(TColor::clBlack),
      MoveCall(100, 50), LineCall(130, 70),
      MoveCall(130, 70), LineCall(160, 90),
      MoveCall(160, 90), LineCall(100, 50)}));
  EXPECT_EQ(VertexX[3], untouched);
}

TEST_F(AnimationTick, ErasesThenDrawsEveryEdgeInOrderForTenVertices) {
  PlaceInside(MaxVertices);
  TextCount count("10");
  RunAnimationTick(surface, count, Width, Height);
  // Each pass is a pen and ten edges, the last from vertex 9 back to vertex 0. The steps differ
  // between neighbours, so a mixed-up index shows: vertex 3 at (190, 110) is erased at (186, 111),
  // vertex 4 at (220, 130) at (215, 132).
  EXPECT_EQ(surface.calls, (std::vector<SurfaceCall>{
      PenCall(TColor::clBtnFace),
      MoveCall(99, 53), LineCall(128, 74),
      MoveCall(128, 74), LineCall(157, 95),
      MoveCall(157, 95), LineCall(186, 111),
      MoveCall(186, 111), LineCall(215, 132),
      MoveCall(215, 132), LineCall(249, 153),
      MoveCall(249, 153), LineCall(278, 174),
      MoveCall(278, 174), LineCall(307, 195),
      MoveCall(307, 195), LineCall(336, 211),
      MoveCall(336, 211), LineCall(365, 232),
      MoveCall(365, 232), LineCall(99, 53),
      PenCall(TColor::clBlack),
      MoveCall(100, 50), LineCall(130, 70),
      MoveCall(130, 70), LineCall(160, 90),
      MoveCall(160, 90), LineCall(190, 110),
      MoveCall(190, 110), LineCall(220, 130),
      MoveCall(220, 130), LineCall(250, 150),
      MoveCall(250, 150), LineCall(280, 170),
      MoveCall(280, 170), LineCall(310, 190),
      MoveCall(310, 190), LineCall(340, 210),
      MoveCall(340, 210), LineCall(370, 230),
      MoveCall(370, 230), LineCall(100, 50)}));
}

TEST_F(AnimationTick, NextEraseRetracesExactlyWhatThisTickDrew) {
  PlaceInside(5);
  // A bounce has to turn the step before moving: (0, 0) goes to (3, 2) with step (3, 2), and one
  // step back is again the (0, 0) that was drawn.
  Place(2, {0, 0}, {-3, -2});  // bounces during the advance
  Place(4, {Width, Height}, {4, 5});
  TextCount count("5");
  RunAnimationTick(surface, count, Width, Height);
  // Erasing five vertices takes a pen and five edges of two calls, 11 in all; what follows is the
  // drawing pass with its own pen.
  const std::vector<SurfaceCall> drawn(surface.calls.begin() + 11, surface.calls.end());

  surface.calls.clear();
  ErasePolygon(surface, count);
  ASSERT_EQ(surface.calls.size(), drawn.size());
  EXPECT_EQ(surface.calls.front(), PenCall(TColor::clBtnFace));
  // The comparison skips the first call of both passes, because the pens differ by design.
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
  // The erase pen is set before the count is first read, so that one call remains when the read
  // throws.
  EXPECT_THAT(surface.calls, testing::ElementsAre(PenCall(TColor::clBtnFace)));
  EXPECT_EQ(VertexX, x);
  EXPECT_EQ(VertexY, y);
}

TEST_F(AnimationTick, CountsOutsideTwoToTenAreRefusedBeforeAnythingIsDrawnOrMoved) {
  PlaceInside(MaxVertices);
  const auto x = VertexX;
  // 11 and 1 lie just outside the range; 2147483647 still converts to an int, so it is refused for
  // its range and not as text.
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
  // At x = 300 with step 3 the vertex turns back to 297; a width of 688 would have let it go on to
  // 303.
  RunAnimationTick(surface, count, 300, 600);  // vertex 0 sits on the right edge
  EXPECT_EQ(CurrentPosition(0), (Point{297, 201}));
}

}  // namespace
