// Who is told what the program would show: one observer at a time.
#include "platform/display_observer.h"

namespace {

DisplayObserver* Watcher = nullptr;

}  // namespace

void WatchDisplay(DisplayObserver* observer) { Watcher = observer; }
DisplayObserver* DisplayWatcher() { return Watcher; }
