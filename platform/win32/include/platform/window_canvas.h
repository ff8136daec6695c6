// The drawing surface of a form, drawn on directly outside WM_PAINT: a solid
// one-pixel pen on the window's own device context, MoveToEx and LineTo, whose
// lines leave out their end pixel. WS_CLIPCHILDREN keeps them off the
// controls. Nothing keeps a copy of what is drawn; a repaint clears it.
#pragma once

#include "runtime/drawing_surface.h"

typedef struct HPEN__* HPEN;

class TForm;

class TWindowCanvas : public DrawingSurface {
public:
  explicit TWindowCanvas(TForm* form) : form_(form) {}
  ~TWindowCanvas() override;
  TWindowCanvas(const TWindowCanvas&) = delete;
  TWindowCanvas& operator=(const TWindowCanvas&) = delete;

  void SetPenColor(TColor color) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;

private:
  TForm* form_;
  HPEN black_ = nullptr, face_ = nullptr;
};
