// The close button: an FLTK button showing a glyph cut from the strip, its
// own glyph when disabled.
#include "platform/bit_btn.h"

#include "xpm_glyph.h"
#include "runtime/scaling.h"

TBitBtn::TBitBtn(int x, int y, int w, int h, const char* label) : TButton(x, y, w, h, label) {}

TBitBtn::~TBitBtn() = default;

void TBitBtn::SetGlyph(const char* const* xpm_strip, int glyph_count) {
  normal_data_ = std::make_unique<XpmGlyph>(xpm_strip, glyph_count, 0);
  // Fl_Pixmap keeps pointing at the XPM lines it is given, so normal_data_ has to live on beside
  // it.
  normal_ = std::make_unique<Fl_Pixmap>(normal_data_->Data());
  image(normal_.get());
  if (glyph_count > 1) {
    disabled_data_ = std::make_unique<XpmGlyph>(xpm_strip, glyph_count, 1);
    disabled_ = std::make_unique<Fl_Pixmap>(disabled_data_->Data());
    deimage(disabled_.get());
  }
}

void TBitBtn::ScaleGlyph(int design_dpi, int dpi) {
  // Scales the images as they are: call it once, on the design-size glyph.
  const auto scaled = [&](std::unique_ptr<Fl_Image>& image) {
    if (!image) return;
    image.reset(image->copy(ScaleLength(image->w(), design_dpi, dpi), ScaleLength(image->h(), design_dpi, dpi)));
  };
  scaled(normal_);
  scaled(disabled_);
  // The button holds bare pointers, and the resets above have just freed the images they named.
  image(normal_.get());
  deimage(disabled_.get());
}
