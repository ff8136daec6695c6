// Cutting glyphs from an XPM strip.
#include "xpm_glyph.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <type_traits>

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
  EXPECT_STREQ(data[4], "ro");
  EXPECT_STREQ(data[5], "or");
  EXPECT_STREQ(disabled.Data()[4], "ww");
  EXPECT_STREQ(disabled.Data()[5], "wo");
}

TEST(XpmGlyph, RefusesAMalformedStrip) {
  const char* const bad[] = {"not an xpm"};
  EXPECT_THROW(XpmGlyph(bad, 2, 0), std::invalid_argument);
  EXPECT_THROW(XpmGlyph(strip, 2, 2), std::invalid_argument);
}

// Data() points into the glyph's own lines, so a copy would dangle once the
// original goes.
static_assert(!std::is_copy_constructible_v<XpmGlyph> && !std::is_copy_assignable_v<XpmGlyph>);

}  // namespace
