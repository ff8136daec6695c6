// SIGTERM and SIGINT taken as a request to end, as closing the window is:
// the program leaves its loop and ends as it does then, taking itself off
// the accessibility bus and removing what the bus's bridge made on disk.
#pragma once

#include <functional>

// From now on, the signals call end_requested from FLTK's loop.
void EndOnTerminationSignals(std::function<void()> end_requested);
