// A push button that shows a glyph from a strip of images: the first for the
// normal state, the second (when there are two) for the disabled one. The
// colour of the strip's bottom-left pixel is transparent.
#pragma once

#include "platform/button.h"

#include <FL/Fl_Pixmap.H>

#include <memory>

class XpmGlyph;

class TBitBtn : public TButton {
public:
  TBitBtn(int x, int y, int w, int h, const char* label = nullptr);
  ~TBitBtn() override;

  void SetGlyph(const char* const* xpm_strip, int glyph_count);
  // Enlarges or shrinks the glyph by dpi / design_dpi.
  void ScaleGlyph(int design_dpi, int dpi);

private:
  std::unique_ptr<XpmGlyph> normal_data_, disabled_data_;
  std::unique_ptr<Fl_Image> normal_, disabled_;
};
