// One glyph cut from an XPM strip, its bottom-left colour transparent.
#include "xpm_glyph.h"

#include <cstdio>
#include <stdexcept>

namespace {

// Builds a standalone XPM image from one of several equal-width pictures lying side by side in a
// strip. The header is parsed first, because its colour count tells where the pixel rows begin
// behind the colour lines. The constructor then fills lines_ with a new header, the colour table
// with one entry made transparent, and the cropped rows, and last collects the pointers that
// Data() hands out.
struct XpmHeader {
  int width = 0;
  int height = 0;
  int colors = 0;
  int chars_per_pixel = 0;
};

// The first string of XPM data: "width height colours chars-per-pixel".
XpmHeader ParseXpmHeader(const char* first_line) {
  XpmHeader header;
  if (std::sscanf(first_line, "%d %d %d %d", &header.width, &header.height, &header.colors,
                  &header.chars_per_pixel) != 4 ||
      header.width < 1 || header.height < 1 || header.colors < 1 || header.chars_per_pixel < 1)
    throw std::invalid_argument("malformed XPM header");
  return header;
}

}  // namespace

XpmGlyph::XpmGlyph(const char* const* strip, int glyph_count, int index) {
  const auto [strip_width, height, colors, chars_per_pixel] = ParseXpmHeader(strip[0]);
  if (glyph_count < 1 || index < 0 || index >= glyph_count) throw std::invalid_argument("no such glyph");
  width_ = strip_width / glyph_count;
  height_ = height;

  const char* const* color_lines = strip + 1;
  const char* const* rows = color_lines + colors;
  // Read from the whole strip's last row, so every glyph cut from one strip gets the same
  // transparent colour, whatever its own corner holds.
  const std::string transparent(rows[height_ - 1], static_cast<std::size_t>(chars_per_pixel));

  lines_.push_back(std::to_string(width_) + " " + std::to_string(height_) + " " + std::to_string(colors) +
                   " " + std::to_string(chars_per_pixel));
  for (int c = 0; c < colors; ++c) {
    const std::string line = color_lines[c];
    if (line.compare(0, transparent.size(), transparent) == 0) lines_.push_back(transparent + " c None");
    else lines_.push_back(line);
  }
  // Counted in characters, not pixels: with width_ 16, 2 characters per pixel and index 1, the cut
  // starts at 32 and takes 32 characters of each row.
  const std::size_t offset = static_cast<std::size_t>(index * width_ * chars_per_pixel);
  for (int r = 0; r < height_; ++r)
    lines_.push_back(std::string(rows[r]).substr(offset, static_cast<std::size_t>(width_ * chars_per_pixel)));

  // Must wait until lines_ is complete: a later push_back could reallocate the vector and move the
  // strings, leaving earlier pointers dangling.
  for (const std::string& line : lines_) pointers_.push_back(line.c_str());
}
