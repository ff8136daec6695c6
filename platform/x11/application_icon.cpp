// The program's icon MAINICON, where the X11 layer looks for it.
#include "main_icon.xpm"
#include "application_icon.h"

const char* const* const ApplicationIconXpm = MAINICON;
