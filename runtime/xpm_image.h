#pragma once

#include <cstdint>
#include <vector>

// The first string of XPM data: "width height colours chars-per-pixel".
// Throws std::invalid_argument when it is malformed.
struct XpmHeader {
  int width = 0;
  int height = 0;
  int colors = 0;
  int chars_per_pixel = 0;
};

XpmHeader ParseXpmHeader(const char* first_line);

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
