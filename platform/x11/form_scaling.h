// Scales a form designed at one resolution to the desktop's, as the form's
// design metrics ask: its size, every control's position and size, their
// fonts and glyphs. The window's position stays where the form puts it.
#pragma once

#include "runtime/scaling.h"

#include <FL/Fl_Window.H>

// The desktop's font resolution (the X resource Xft.dpi), bounded to 48..768;
// design_dpi when the desktop sets none or no positive number. Opens the display.
int DesktopFontDpi(int design_dpi);

void ScaleForm(Fl_Window& form, int design_dpi, int dpi);

