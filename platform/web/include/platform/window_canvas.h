// The form's drawing surface: our own pixel buffer, shown on a canvas;
// lines one pixel wide, end pixel left out, kept off the controls.
#pragma once

#include "runtime/drawing_surface.h"

#include <memory>
#include <vector>

class PixelSurface;
struct PixelRect;
class TForm;

// The form's canvas: our own pixels, uploaded once per frame shown.
class TWindowCanvas : public DrawingSurface {
public:
  explicit TWindowCanvas(TForm* form);
  ~TWindowCanvas() override;
  TWindowCanvas(const TWindowCanvas&) = delete;
  TWindowCanvas& operator=(const TWindowCanvas&) = delete;

  void SetPenColor(TColor color) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;

  // Made anew at a device-pixel size, its lines kept off the controls'
  // rectangles: a repaint, which clears the figure.
  void Rebuild(int width, int height, const std::vector<PixelRect>& controls);
  // Sends what changed to the canvas.
  void Present();
  int Width() const;
  int Height() const;

private:
  std::unique_ptr<PixelSurface> pixels_;
  int pen_x_ = 0, pen_y_ = 0;
};
