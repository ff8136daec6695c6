// A button that shows its glyph as an image instead of a caption: the
// glyph strip's halves are the site's files GLYPH-0.png and GLYPH-1.png.
#pragma once

#include "platform/button.h"

class TBitBtn : public TButton {
public:
  using TButton::TButton;
};
