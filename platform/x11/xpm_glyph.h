// Cuts one image out of an XPM strip of equal-width glyphs, with the colour
// of the strip's bottom-left pixel made transparent.
#pragma once

#include <string>
#include <vector>

class XpmGlyph {
public:
  // strip: XPM data holding glyph_count images side by side; index: which one.
  // Throws std::invalid_argument for a malformed strip or a glyph it lacks.
  XpmGlyph(const char* const* strip, int glyph_count, int index);
  // Data() points into this object's own lines: a copy would point into the original's.
  XpmGlyph(const XpmGlyph&) = delete;
  XpmGlyph& operator=(const XpmGlyph&) = delete;

  // XPM data of the one glyph; valid while this object lives.
  const char* const* Data() const { return pointers_.data(); }
  int Width() const { return width_; }
  int Height() const { return height_; }

private:
  std::vector<std::string> lines_;
  std::vector<const char*> pointers_;
  int width_ = 0;
  int height_ = 0;
};
