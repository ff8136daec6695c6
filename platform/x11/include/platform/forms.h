// Everything a form and its handlers use on Linux: the application object,
// the form base, its controls, its timer and its drawing surface.
#pragma once

#include "platform/application.h"
#include "platform/bit_btn.h"
#include "platform/button.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/object.h"
#include "platform/timer.h"
#include "platform/up_down.h"
#include "platform/window_canvas.h"
#include "runtime/platform_surface.h"

static_assert(PlatformSurface<TApplication, TForm, TObject, TEdit, TUpDown, TButton, TBitBtn, TTimer>);
