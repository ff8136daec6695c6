// The drawing surface of a window, drawn on directly outside any repaint:
// one-pixel solid lines that leave out their end pixel, clipped to the
// window and kept off its child controls. Nothing keeps a copy of what is
// drawn; a repaint clears it.
#pragma once

#include "runtime/drawing_surface.h"

#include <FL/Fl_Window.H>

#include <memory>

class TWindowCanvas : public DrawingSurface {
public:
  // X11's headers stay out of this one: they define names such as Button1.
  explicit TWindowCanvas(Fl_Window* window);
  ~TWindowCanvas() override;
  TWindowCanvas(const TWindowCanvas&) = delete;
  TWindowCanvas& operator=(const TWindowCanvas&) = delete;

  void SetPenColor(TColor color) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;

private:
  struct XTarget;
  // The X window and graphics context to draw with, made anew whenever the
  // window gets a new X window or a new size; null while it is not shown.
  XTarget* Target();

  Fl_Window* window_;
  std::unique_ptr<XTarget> target_;
  int pen_x_ = 0, pen_y_ = 0;
};
