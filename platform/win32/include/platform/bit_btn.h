// A push button that shows a glyph from a bitmap strip in the resources:
// the first image for the normal state, the second (when there are two) for
// the disabled one. The colour of the strip's bottom-left pixel is
// transparent, so the glyph stands on the button's face.
#pragma once

#include "platform/button.h"

typedef struct _IMAGELIST* HIMAGELIST;

class TBitBtn : public TButton {
public:
  ~TBitBtn() override;
  // glyph: the bitmap resource's name; scaled by dpi / design_dpi.
  void Create(HWND parent, const ControlPlace& place, int id, const std::string& glyph, int glyph_count,
              int design_dpi, int dpi);

private:
  HIMAGELIST images_ = nullptr;
};
