// The form's drawing surface: every call goes to the host's observer.
#pragma once

#include "runtime/drawing_surface.h"

class TForm;

// Draws nowhere: each call goes to the observer.
class TWindowCanvas : public DrawingSurface {
public:
  explicit TWindowCanvas(TForm*) {}
  void SetPenColor(TColor color) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
};
