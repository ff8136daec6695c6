// Everything a form and its handlers use in the browser: the application
// object, the form base, its controls (real DOM elements laid over a canvas),
// its timer and its drawing surface. One form, the main window, lives in the
// page; its controls are named by small integer ids that the page's script
// knows them by.
#pragma once

#include "platform/application.h"
#include "platform/bit_btn.h"
#include "platform/button.h"
#include "platform/control.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/object.h"
#include "platform/timer.h"
#include "platform/up_down.h"
#include "platform/window_canvas.h"
#include "runtime/platform_surface.h"

static_assert(PlatformSurface<TApplication, TForm, TObject, TEdit, TUpDown, TButton, TBitBtn, TTimer>);
