/*
 * Checks the handling of XPM pictures held as arrays of strings. XpmGlyph cuts one glyph out of a
 * strip and yields XPM data again; DecodeXpm turns such data into RGBA bytes, which ScaleUp
 * enlarges by a whole factor.
 */
#include "runtime/xpm_glyph.h"
#include "runtime/xpm_image.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

// Two 2 x 2 glyphs side by side; the bottom-left pixel is olive ('o').
const char* const strip[] = {
    "4 2 3 1",
    "o c #808000",
    "r c #FF0000",
    "w c #FFFFFF",
    "roww",
    "orwo",
};

TEST(XpmGlyph, CutsOneGlyphAndMakesTheBottomLeftColourTransparent) {
  const XpmGlyph normal(strip, 2, 0), disabled(strip, 2, 1);
  EXPECT_EQ(normal.Width(), 2);
  EXPECT_EQ(normal.Height(), 2);
  const char* const* data = normal.Data();
  EXPECT_STREQ(data[0], "2 2 3 1");
  EXPECT_STREQ(data[1], "o c None");
  EXPECT_STREQ(data[2], "r c #FF0000");
  // Entry 0 is the header and 1 to 3 are the colours, so pixel rows start at 4. Glyph 0 takes
  // columns 0 and 1 of "roww".
  EXPECT_STREQ(data[4], "ro");
  EXPECT_STREQ(data[5], "or");
  EXPECT_STREQ(disabled.Data()[4], "ww");
  EXPECT_STREQ(disabled.Data()[5], "wo");
}

TEST(XpmGlyph, RefusesAMalformedStrip) {
  const char* const bad[] = {"not an xpm"};
  EXPECT_THROW(XpmGlyph(bad, 2, 0), std::invalid_argument);
  // Glyphs count from 0, so a strip of two has no glyph 2.
  EXPECT_THROW(XpmGlyph(strip, 2, 2), std::invalid_argument);
}

TEST(DecodeXpm, GivesRgbaWithNoneTransparent) {
  const char* const xpm[] = {"2 1 2 1", ". c None", "k c #102030", ".k"};
  const RgbaImage image = DecodeXpm(xpm);
  EXPECT_EQ(image.width, 2);
  EXPECT_EQ(image.height, 1);
  EXPECT_EQ(image.pixels, (std::vector<std::uint8_t>{0, 0, 0, 0, 0x10, 0x20, 0x30, 255}));
}

TEST(DecodeXpm, RefusesUnknownColoursAndPixels) {
  const char* const named[] = {"1 1 1 1", "k c black", "k"};
  EXPECT_THROW(DecodeXpm(named), std::invalid_argument);
  const char* const stray[] = {"1 1 1 1", "k c #000000", "z"};
  EXPECT_THROW(DecodeXpm(stray), std::invalid_argument);
}

TEST(ScaleUp, RepeatsEveryPixel) {
  const char* const xpm[] = {"2 1 2 1", "a c #010101", "b c #020202", "ab"};
  const RgbaImage image = ScaleUp(DecodeXpm(xpm), 2);
  ASSERT_EQ(image.width, 4);
  ASSERT_EQ(image.height, 2);
  // Four bytes per pixel, four pixels per row: this reads the red byte, 1 from 'a' on the left and
  // 2 from 'b' on the right.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(image.pixels[(y * 4 + x) * 4], x < 2 ? 1 : 2) << x << "," << y;
}

}  // namespace
