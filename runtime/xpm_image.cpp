/*
 * Decodes XPM strings in the order they are stored: the header, one line per colour, then one
 * string per pixel row. The header's counts decide where each part begins, and the colour lines
 * fill a palette in which the rows' keys are looked up. ScaleUp works on the decoded pixels alone.
 */
#include "runtime/xpm_image.h"

#include <array>
#include <cstdio>
#include <cstring>
#include <map>
#include <stdexcept>
#include <string>

XpmHeader ParseXpmHeader(const char* first_line) {
  XpmHeader header;
  if (std::sscanf(first_line, "%d %d %d %d", &header.width, &header.height, &header.colors,
                  &header.chars_per_pixel) != 4 ||
      header.width < 1 || header.height < 1 || header.colors < 1 || header.chars_per_pixel < 1)
    throw std::invalid_argument("malformed XPM header");
  return header;
}

RgbaImage DecodeXpm(const char* const* xpm) {
  const auto [width, height, colors, chars_per_pixel] = ParseXpmHeader(xpm[0]);
  RgbaImage image{width, height, {}};

  std::map<std::string, std::array<std::uint8_t, 4>> palette;
  for (int c = 0; c < colors; ++c) {
    const std::string line = xpm[1 + c];
    const std::string key = line.substr(0, static_cast<std::size_t>(chars_per_pixel));
    // The search starts behind the key, whose own characters may include blanks or a c. In ". c
    // #C0C0C0" with one character per pixel, the match is at 1 and the value starts at 4.
    const auto key_end = line.find(" c ", static_cast<std::size_t>(chars_per_pixel));
    if (key_end == std::string::npos) throw std::invalid_argument("XPM colour without a c key");
    const std::string value = line.substr(key_end + 3);
    unsigned r = 0, g = 0, b = 0;
    if (value == "None") palette[key] = {0, 0, 0, 0};
    else if (std::sscanf(value.c_str(), "#%2x%2x%2x", &r, &g, &b) == 3)
      palette[key] = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b), 255};
    else throw std::invalid_argument("unsupported XPM colour " + value);
  }

  image.pixels.reserve(static_cast<std::size_t>(image.width * image.height * 4));
  for (int y = 0; y < image.height; ++y) {
    const char* row = xpm[1 + colors + y];
    // Checked before the row is cut into keys, so that none is read past its end; characters
    // beyond the width are ignored.
    if (std::strlen(row) < static_cast<std::size_t>(image.width * chars_per_pixel))
      throw std::invalid_argument("short XPM row");
    for (int x = 0; x < image.width; ++x) {
      const auto colour = palette.find(std::string(row + x * chars_per_pixel, static_cast<std::size_t>(chars_per_pixel)));
      if (colour == palette.end()) throw std::invalid_argument("XPM pixel of no colour");
      image.pixels.insert(image.pixels.end(), colour->second.begin(), colour->second.end());
    }
  }
  return image;
}

RgbaImage ScaleUp(const RgbaImage& image, int factor) {
  RgbaImage scaled{image.width * factor, image.height * factor, {}};
  scaled.pixels.reserve(static_cast<std::size_t>(scaled.width * scaled.height * 4));
  for (int y = 0; y < scaled.height; ++y)
    for (int x = 0; x < scaled.width; ++x) {
      // Integer division maps factor neighbouring positions to one source pixel: at image width 3
      // and factor 2, x = 5 and y = 3 give column 2 of row 1, at byte (1 * 3 + 2) * 4 = 20.
      const auto* pixel = &image.pixels[static_cast<std::size_t>(((y / factor) * image.width + x / factor) * 4)];
      scaled.pixels.insert(scaled.pixels.end(), pixel, pixel + 4);
    }
  return scaled;
}
