// Everything a form and its handlers use on Linux: the application object,
// the form base, its controls, its timer and its drawing surface.
#pragma once

#include "platform/application.h"
#include "platform/bit_btn.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/object.h"
#include "platform/timer.h"
#include "platform/up_down.h"
#include "platform/window_canvas.h"
#include "runtime/platform_surface.h"

#include <FL/Fl_Button.H>

// Fluid makes the start/stop button a plain Fl_Button: this layer needs no
// TButton of its own.
static_assert(PlatformSurface<TApplication, TForm, TObject, TEdit, TUpDown, Fl_Button, TBitBtn, TTimer>);
