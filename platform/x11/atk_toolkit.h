// The toolkit's part of ATK, which GTK would give and FLTK 1.3 does not:
// the root object, the toolkit's name and version, the global event
// listeners the bridge adds (each an emission hook on the signal its event
// type names), and the key event listeners, fed with the X key events FLTK
// reads before it handles them: a key a listener consumes (a screen
// reader's own command) goes no further.
#pragma once

#include <atk/atk.h>

// Becomes ATK's toolkit, with root as the application's object.
void BecomeAtkToolkit(AtkObject* root);

// Whether the bridge has begun to listen for events since this was last
// asked: it does once a screen reader or another tool is there, and what
// was signalled before that went nowhere.
bool EventListenersArrived();

// FLTK's key events stop going to the key listeners.
void StopBeingAtkToolkit();
