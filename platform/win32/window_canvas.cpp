// The window's drawing surface: GDI pens on the window's own device
// context; LineTo leaves out the end pixel itself.
#include "platform/window_canvas.h"

#include "platform/form.h"

#include <windows.h>

TWindowCanvas::~TWindowCanvas() {
  if (black_) DeleteObject(black_);
  if (face_) DeleteObject(face_);
}

void TWindowCanvas::SetPenColor(TColor color) {
  if (!black_) {
    black_ = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    face_ = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNFACE));
  }
  // A colour other than clBlack draws in the button face colour.
  SelectObject(form_->DeviceContext(), color == TColor::clBlack ? black_ : face_);
}

void TWindowCanvas::MoveTo(int x, int y) { MoveToEx(form_->DeviceContext(), x, y, nullptr); }

void TWindowCanvas::LineTo(int x, int y) { ::LineTo(form_->DeviceContext(), x, y); }
