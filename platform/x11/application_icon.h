// The application's icon, as XPM data: the program provides it, as a
// Windows program provides its MAINICON resource.
#pragma once

extern const char* const* const ApplicationIconXpm;
