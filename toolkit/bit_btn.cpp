/*
 * Gives an FLTK button its pictures from one strip: glyph 0 when enabled, glyph 1 when disabled.
 */
#include "toolkit/bit_btn.h"

TBitBtn::TBitBtn(int x, int y, int w, int h, const char* label) : Fl_Button(x, y, w, h, label) {}

void TBitBtn::SetGlyph(const char* const* xpm_strip, int glyph_count) {
  normal_data_ = std::make_unique<XpmGlyph>(xpm_strip, glyph_count, 0);
  // Fl_Pixmap does not copy the data, so normal_data_ must outlive it.
  normal_ = std::make_unique<Fl_Pixmap>(normal_data_->Data());
  image(normal_.get());
  if (glyph_count > 1) {
    disabled_data_ = std::make_unique<XpmGlyph>(xpm_strip, glyph_count, 1);
    disabled_ = std::make_unique<Fl_Pixmap>(disabled_data_->Data());
    deimage(disabled_.get());
  }
}
