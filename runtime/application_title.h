// The application's title, as the program takes it from its executable.
#pragma once

#include <string>
#include <string_view>

// The application's title as the desktop and the report boxes show it: the
// executable's file name without its folder, cut at its first ".", every
// letter after the first in lower case ("/usr/bin/PROJECT1.bin" -> "Project1").
std::string ApplicationTitleFromPath(std::string_view executable_path);
