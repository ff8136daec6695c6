/*
 * Checks how the Xft.dpi setting is found in X resource text: the name must match exactly, the
 * last of several entries wins, fractions are rounded, and values that are not positive numbers
 * count as absent.
 */
#include "runtime/xft_dpi.h"

#include <gtest/gtest.h>

TEST(XftDpiFromResources, ReadsTheSettingAmongOthers) {
  const struct {
    const char* resources;
    std::optional<int> dpi;
  } cases[] = {
      {"", std::nullopt},
      {"Xft.dpi:\t144\n", 144},
      {"Xcursor.size:\t24\nXft.dpi:\t192\nXft.antialias:\t1\n", 192},
      {"Xft.dpi: 96", 96},
      {"Xft.dpi:\t143.6\n", 144},
      {"Xft.dpi:\tlarge\n", std::nullopt},
      {"Xft.dpi:\t0\n", std::nullopt},
      {"Xft.dpi:\t-96\n", std::nullopt},
      {"Xft.dpi:\t120\nXft.dpi:\t168\n", 168},
      {"Xft.dpix:\t144\n", std::nullopt},
      {"*dpi:\t144\n", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(XftDpiFromResources(c.resources), c.dpi) << c.resources;
}
