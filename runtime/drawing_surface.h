// The drawing surface the tick draws on: a pen colour, move to, line to.
#pragma once

// What the animation needs of a window's drawing surface: a pen with a
// colour, moved to a point, and lines drawn from the pen to a point. A line
// covers its start pixel and every pixel up to, but not including, its end.
enum class TColor {
  clBtnFace,  // the button-face grey: the window's background
  clBlack,
};

class DrawingSurface {
public:
  virtual ~DrawingSurface() = default;
  virtual void SetPenColor(TColor color) = 0;
  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;  // leaves the pen at (x, y)
};
