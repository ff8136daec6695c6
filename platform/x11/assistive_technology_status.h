// Whether an assistive technology is on, as the desktop says it on the
// session bus (org.a11y.Status: IsEnabled or ScreenReaderEnabled, which a
// screen reader sets as it starts), watched through FLTK's loop from the
// program's start: the accessibility layer is loaded only once it is.
#pragma once

#include <functional>

// Calls turned_on once, as soon as the session bus says an assistive
// technology is on (at once if it says so already), and watches until then.
// Without a session bus, never.
void WatchAssistiveTechnologyStatus(std::function<void()> turned_on);

void StopWatchingAssistiveTechnologyStatus();
