// Everything a form and its handlers use, with no screen behind it: the
// application object, the form base made from its description, the controls
// (their state kept in memory), the timer and the drawing surface. Input is
// what the program's host posts to the message loop (a click, a step of the
// spinner, an interval elapsed); what a screen would show goes to the host's
// DisplayObserver, if it has one. The shared handlers are tested on it, and
// a new platform starts from a copy of this folder.
#pragma once

#include "platform/application.h"
#include "platform/bit_btn.h"
#include "platform/button.h"
#include "platform/control.h"
#include "platform/display_observer.h"
#include "platform/edit.h"
#include "platform/form.h"
#include "platform/object.h"
#include "platform/timer.h"
#include "platform/up_down.h"
#include "platform/window_canvas.h"
#include "runtime/platform_surface.h"

static_assert(PlatformSurface<TApplication, TForm, TObject, TEdit, TUpDown, TButton, TBitBtn, TTimer>);
