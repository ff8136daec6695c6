#pragma once

#include <cstdint>
#include <vector>

// An XPM image decoded to RGBA pixels, row by row. Colours may be given as
// "#RRGGBB" or "None" (transparent); throws std::invalid_argument otherwise.
struct RgbaImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4 bytes
};

RgbaImage DecodeXpm(const char* const* xpm);

// The same image, each pixel repeated factor times in both directions.
RgbaImage ScaleUp(const RgbaImage& image, int factor);
