// The toolkit's part of ATK, which GTK would give and FLTK 1.3 does not:
// the root object, the toolkit's name and version, and the global event
// listeners the bridge adds (each an emission hook on the signal its event
// type names).
#pragma once

#include <atk/atk.h>

// Becomes ATK's toolkit, with root as the application's object.
void BecomeAtkToolkit(AtkObject* root);
