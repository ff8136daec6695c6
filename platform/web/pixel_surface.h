// The canvas's pixels, kept in memory of our own: a canvas's own strokes are
// smoothed, and a smoothed line retraced in the background colour leaves a
// grey trace. Lines are drawn here one pixel wide with integer steps,
// leaving out their end pixel, clipped to the surface and kept off the
// controls' rectangles; the rectangle that changed since the last upload is
// kept, so that only it goes to the canvas.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

struct PixelRect {
  int x, y, width, height;
};

class PixelSurface {
public:
  // Colours as the canvas's bytes are laid out: red, green, blue, alpha.
  static constexpr std::uint32_t Rgba(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    return r | (g << 8) | (b << 16) | (0xFFu << 24);
  }

  // A surface of the given size in the background colour, nothing kept off.
  void Reset(int width, int height, std::uint32_t background);
  // Lines never cover this rectangle (a control's).
  void KeepOff(PixelRect rect) { kept_off_.push_back(rect); }

  void SetColor(std::uint32_t color) { color_ = color; }
  // From (x0, y0) towards (x1, y1): the start pixel and every pixel up to,
  // but not including, the end point.
  void Line(int x0, int y0, int x1, int y1);

  int Width() const { return width_; }
  int Height() const { return height_; }
  std::uint32_t At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  const std::uint32_t* Data() const { return pixels_.data(); }
  // What changed since the last call, if anything.
  std::optional<PixelRect> TakeChanged();

private:
  void Plot(int x, int y);

  int width_ = 0, height_ = 0;
  std::vector<std::uint32_t> pixels_;
  std::vector<PixelRect> kept_off_;
  std::uint32_t color_ = 0;
  int changed_left_ = 0, changed_top_ = 0, changed_right_ = -1, changed_bottom_ = -1;  // inclusive
};
