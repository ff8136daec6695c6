// The figure's own pixel buffer, drawn line by line (lines leave out their
// end pixel, as GDI's do) and copied to the page's canvas.
#include "pixel_surface.h"

#include <algorithm>
#include <cstdlib>

void PixelSurface::Reset(int width, int height, std::uint32_t background) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  pixels_.assign(static_cast<std::size_t>(width_) * height_, background);
  kept_off_.clear();
  // The whole surface is new.
  changed_left_ = 0;
  changed_top_ = 0;
  changed_right_ = width_ - 1;
  changed_bottom_ = height_ - 1;
}

void PixelSurface::Plot(int x, int y) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  for (const PixelRect& r : kept_off_)
    if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height) return;
  pixels_[static_cast<std::size_t>(y) * width_ + x] = color_;
  changed_left_ = std::min(changed_left_, x);
  changed_top_ = std::min(changed_top_, y);
  changed_right_ = std::max(changed_right_, x);
  changed_bottom_ = std::max(changed_bottom_, y);
}

void PixelSurface::Line(int x0, int y0, int x1, int y1) {
  // Bresenham's steps: the error term keeps every pixel within half a pixel
  // of the ideal line, and the same end points in the same direction always
  // give the same pixels, so an erase retraces a draw exactly.
  const int dx = std::abs(x1 - x0), step_x = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), step_y = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  int x = x0, y = y0;
  while (x != x1 || y != y1) {
    Plot(x, y);
    const int doubled = 2 * error;
    if (doubled >= dy) {
      error += dy;
      x += step_x;
    }
    if (doubled <= dx) {
      error += dx;
      y += step_y;
    }
  }
}

std::optional<PixelRect> PixelSurface::TakeChanged() {
  if (changed_right_ < changed_left_ || changed_bottom_ < changed_top_) return std::nullopt;
  const PixelRect changed{changed_left_, changed_top_, changed_right_ - changed_left_ + 1,
                          changed_bottom_ - changed_top_ + 1};
  changed_left_ = width_;
  changed_top_ = height_;
  changed_right_ = -1;
  changed_bottom_ = -1;
  return changed;
}
