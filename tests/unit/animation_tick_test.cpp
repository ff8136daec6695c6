// The tick, drawn on a recording surface: what it erases and draws.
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
    // Counted before the conversion, so that a read that throws is counted too.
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

// Erasing goes one step back from where a vertex stands, drawing uses the place itself, and the
// advance comes last: vertex 0 at (100, 50) with step (2, 3) is erased at (98, 47), drawn at (100,
// 50) and left at (102, 53). Two vertices still make a closed outline, hence one edge there and
// one back.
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

// The calls that trace a closed outline through the points: the pen, then
// each edge on its own, from a vertex to the next and the last back to the
// first.
std::vector<SurfaceCall> Outline(TColor pen, const std::vector<Point>& points) {
  // One pen call and two calls an edge: three points give 1 + 2 * 3 = 7 calls.
  std::vector<SurfaceCall> calls{PenCall(pen)};
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Point& from = points[i];
    // The remainder closes the outline: with three points, the edge from index 2 goes to (2 + 1) %
    // 3 = 0.
    const Point& to = points[(i + 1) % points.size()];
    calls.push_back(MoveCall(from.x, from.y));
    calls.push_back(LineCall(to.x, to.y));
  }
  return calls;
}

struct OutlineCase {
  const char* count;
  std::vector<Point> before;  // where the vertices stood one step back: erased
  std::vector<Point> now;     // where they stand: drawn
  friend void PrintTo(const OutlineCase& c, std::ostream* out) { *out << c.count << " vertices"; }
};

// The fixture is a testing::Test already, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class AnimationTickOutlines : public AnimationTick, public testing::WithParamInterface<OutlineCase> {};

// Vertices 0..9 stand at (100, 50), (130, 70), ... (370, 230) with steps
// (1, -3), (2, -4), ...; only the first `count` of them are traced, and
// the others keep their places.
TEST_P(AnimationTickOutlines, ErasesThenDrawsEveryEdgeInOrder) {
  const OutlineCase& c = GetParam();
  // Places more vertices than a small count traces, so that the last check can notice one beyond
  // the count being moved.
  PlaceInside(MaxVertices);
  const auto untouched = VertexX;
  TextCount count(c.count);
  RunAnimationTick(surface, count, Width, Height);
  std::vector<SurfaceCall> expected = Outline(TColor::clBtnFace, c.before);
  const std::vector<SurfaceCall> drawn = Outline(TColor::clBlack, c.now);
  expected.insert(expected.end(), drawn.begin(), drawn.end());
  EXPECT_EQ(surface.calls, expected);
  for (std::size_t k = c.now.size(); k < MaxVertices; ++k) EXPECT_EQ(VertexX[k], untouched[k]) << k;
}

// Each point of the first list is its partner in the second less the step: (100, 50) less (1, -3)
// is (99, 53), and (190, 110) less (4, -1) is (186, 111).
INSTANTIATE_TEST_SUITE_P(
    Table, AnimationTickOutlines,
    testing::Values(
        OutlineCase{"3", {{99, 53}, {128, 74}, {157, 95}}, {{100, 50}, {130, 70}, {160, 90}}},
        OutlineCase{"10",
                    {{99, 53}, {128, 74}, {157, 95}, {186, 111}, {215, 132},
                     {249, 153}, {278, 174}, {307, 195}, {336, 211}, {365, 232}},
                    {{100, 50}, {130, 70}, {160, 90}, {190, 110}, {220, 130},
                     {250, 150}, {280, 170}, {310, 190}, {340, 210}, {370, 230}}}));

TEST_F(AnimationTick, NextEraseRetracesExactlyWhatThisTickDrew) {
  PlaceInside(5);
  Place(2, {0, 0}, {-3, -2});  // bounces during the advance
  Place(4, {Width, Height}, {4, 5});
  TextCount count("5");
  RunAnimationTick(surface, count, Width, Height);
  // Skips the erasing half: one pen call and two calls for each of five edges make 11, so the rest
  // starts at the black pen.
  const std::vector<SurfaceCall> drawn(surface.calls.begin() + 11, surface.calls.end());

  surface.calls.clear();
  ErasePolygon(surface, count);
  // Has to hold before the comparison below, which reads as many calls from the second list as the
  // first one has.
  ASSERT_EQ(surface.calls.size(), drawn.size());
  EXPECT_EQ(surface.calls.front(), PenCall(TColor::clBtnFace));
  // The pens differ by design, so the comparison starts after them. It holds for the bounced
  // vertices only if place less step still gives the point that was drawn.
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
  // The pen is set before the count is first read, so this one call is left behind when the read
  // throws.
  EXPECT_THAT(surface.calls, testing::ElementsAre(PenCall(TColor::clBtnFace)));
  EXPECT_EQ(VertexX, x);
  EXPECT_EQ(VertexY, y);
}

TEST_F(AnimationTick, CountsOutsideTwoToTenAreRefusedBeforeAnythingIsDrawnOrMoved) {
  PlaceInside(MaxVertices);
  const auto x = VertexX;
  // 11 and 1 lie just past the bounds, and 2147483647 still fits 32 bits, so it is refused for its
  // range and not as a non-number.
  for (const char* text : {"11", "1", "0", "-3", "2147483647"}) {
    surface.calls.clear();
    TextCount count(text);
    try {
      RunAnimationTick(surface, count, Width, Height);
      // Unlike FAIL, this does not leave the test, so the remaining texts are still tried.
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
  // The step turns before the move: x goes from 300 to 300 - 3 = 297, while y simply gains 1.
  // Measured against Width, x would have gone on to 303.
  EXPECT_EQ(CurrentPosition(0), (Point{297, 201}));
}

}  // namespace
