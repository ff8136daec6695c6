// The page's own line routine, held to the properties of a one-pixel line.
#include "digital_line.h"
#include "pixel_surface.h"

namespace {

constexpr std::uint32_t Face = PixelSurface::Rgba(240, 240, 240), Black = PixelSurface::Rgba(0, 0, 0);

// At does no bounds check, so the loops stay within Width and Height; a pixel counts only if it
// equals Black exactly.
PixelSet BlackPixels(const PixelSurface& surface) {
  PixelSet black;
  for (int y = 0; y < surface.Height(); ++y)
    for (int x = 0; x < surface.Width(); ++x)
      if (surface.At(x, y) == Black) black.insert({x, y});
  return black;
}

TEST(PixelSurface, DrawsEachLineWithoutItsEndPixelAndErasesItWithoutTrace) {
  PixelSurface surface;
  surface.Reset(100, 100, Face);
  CheckEveryTestSegmentDrawnAndErased(
      [&](bool black, auto from, auto to) {
        // Erasing is the same line in the background colour, from the same start, since only the
        // same direction is sure to retrace the same pixels.
        surface.SetColor(black ? Black : Face);
        surface.Line(from.first, from.second, to.first, to.second);
      },
      [&] { return BlackPixels(surface); });
}

TEST(PixelSurface, ClipsAtItsEdgesAndKeepsOffTheControls) {
  PixelSurface surface;
  surface.Reset(100, 50, Face);
  surface.KeepOff({0, 0, 30, 20});
  surface.SetColor(Black);
  surface.Line(-50, 10, 150, 10);  // through the control, off both edges
  surface.Line(10, -5, 10, 60);
  const PixelSet drawn = BlackPixels(surface);
  // The lines cross at (10, 10), inside the kept-off rectangle, so no pixel is shared and the two
  // counts simply add.
  EXPECT_EQ(drawn.size(), 70u + 30u);  // x 30..99 on y 10; y 20..49 on x 10
  EXPECT_FALSE(drawn.count({29, 10}) || drawn.count({10, 19}));
  EXPECT_TRUE(drawn.count({30, 10}) && drawn.count({99, 10}) && drawn.count({10, 20}) && drawn.count({10, 49}));
}

TEST(PixelSurface, ReportsOnlyTheRectangleThatChanged) {
  PixelSurface surface;
  surface.Reset(100, 50, Face);
  // Reset marks the whole surface as changed; unless that is taken first, it would swallow the
  // smaller rectangle checked below.
  const auto whole = surface.TakeChanged();
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->width * whole->height, 100 * 50);
  EXPECT_FALSE(surface.TakeChanged());
  surface.SetColor(Black);
  surface.Line(20, 30, 10, 30);
  surface.Line(40, 32, 40, 35);
  // Both lines merge into one bounding rectangle, inclusive at both ends: 40 - 11 + 1 = 30 wide,
  // 34 - 30 + 1 = 5 high.
  const auto changed = surface.TakeChanged();
  ASSERT_TRUE(changed);
  // x 11..40 (the end pixel (10, 30) is left out), y 30..34.
  EXPECT_EQ(changed->x, 11);
  EXPECT_EQ(changed->y, 30);
  EXPECT_EQ(changed->width, 30);
  EXPECT_EQ(changed->height, 5);
}

}  // namespace
