// The application icon, where the X11 layer looks for it.
#include "app/main_icon.xpm"
#include "platform/x11/application_icon.h"

const char* const* const ApplicationIconXpm = MAINICON;
