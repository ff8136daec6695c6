// Lines leave out their end pixel: our own line routine (pixel_surface.cpp)
// in our own pixels, which go to the canvas with putImageData, only the
// rectangle that changed, once per frame.
#include "dom.h"
#include "pixel_surface.h"
#include "platform/window_canvas.h"

namespace {

// The button face of the page's form (site/page.css): the background and
// the erase colour.
constexpr std::uint32_t ButtonFace = PixelSurface::Rgba(240, 240, 240);
constexpr std::uint32_t Black = PixelSurface::Rgba(0, 0, 0);

}  // namespace

TWindowCanvas::TWindowCanvas(TForm*) : pixels_(std::make_unique<PixelSurface>()) {}

TWindowCanvas::~TWindowCanvas() = default;

void TWindowCanvas::SetPenColor(TColor color) { pixels_->SetColor(color == TColor::clBlack ? Black : ButtonFace); }

void TWindowCanvas::MoveTo(int x, int y) {
  pen_x_ = x;
  pen_y_ = y;
}

void TWindowCanvas::LineTo(int x, int y) {
  pixels_->Line(pen_x_, pen_y_, x, y);
  pen_x_ = x;
  pen_y_ = y;
}

void TWindowCanvas::Rebuild(int width, int height, const std::vector<PixelRect>& controls) {
  pixels_->Reset(width, height, ButtonFace);
  for (const PixelRect& control : controls) pixels_->KeepOff(control);
  dom::ResizeCanvas(width, height);
  Present();
}

void TWindowCanvas::Present() {
  if (const auto changed = pixels_->TakeChanged())
    dom::PutPixels(pixels_->Data(), pixels_->Width(), changed->x, changed->y, changed->width, changed->height);
}

int TWindowCanvas::Width() const { return pixels_->Width(); }

int TWindowCanvas::Height() const { return pixels_->Height(); }
