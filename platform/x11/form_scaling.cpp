// A Fluid form scaled from its design resolution to the desktop's
// (Xft.dpi).
#include "form_scaling.h"

#include "platform/bit_btn.h"

#include <FL/Fl.H>
#include <FL/Fl_Input_.H>
#include <FL/x.H>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Bounds that keep every scaled size well inside X's 16-bit fields.
constexpr double LowestDpi = 48, HighestDpi = 768;

}  // namespace

int DesktopFontDpi(int design_dpi) {
  fl_open_display();
  // Looked up as Xft itself looks it up, so "Xft*dpi" and "*dpi" count too.
  const char* setting = XGetDefault(fl_display, "Xft", "dpi");
  if (!setting) return design_dpi;
  char* end = nullptr;
  const double dpi = std::strtod(setting, &end);
  if (end == setting || !std::isfinite(dpi) || dpi <= 0) return design_dpi;
  return static_cast<int>(std::lround(std::clamp(dpi, LowestDpi, HighestDpi)));
}

void ScaleForm(Fl_Window& form, int design_dpi, int dpi) {
  if (dpi == design_dpi) return;
  const auto scale = [&](int length) { return ScaleLength(length, design_dpi, dpi); };

  for (int i = 0; i < form.children(); ++i) {
    Fl_Widget* control = form.child(i);
    control->resize(scale(control->x()), scale(control->y()), scale(control->w()), scale(control->h()));
    control->labelsize(scale(control->labelsize()));
    if (auto* text = dynamic_cast<Fl_Input_*>(control)) text->textsize(scale(text->textsize()));
    if (auto* button = dynamic_cast<TBitBtn*>(control)) button->ScaleGlyph(design_dpi, dpi);
  }
  // Fl_Widget's own resize: a group's would stretch the children once more.
  form.Fl_Widget::resize(form.x(), form.y(), scale(form.w()), scale(form.h()));
}
