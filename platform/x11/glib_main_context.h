// GLib's main context, turned by FLTK's loop: the accessibility bridge
// talks to the bus through GLib, and the program runs FLTK's loop, not
// GLib's. FLTK watches GLib's descriptors (Fl::add_fd) and its next timeout
// (an FLTK timeout), so nothing wakes the program while nothing happens.
#pragma once

// Dispatches what GLib has ready, without waiting, then has FLTK watch what
// GLib would wait for next.
void TurnGlibMainContext();

// FLTK stops watching for GLib.
void StopTurningGlibMainContext();
