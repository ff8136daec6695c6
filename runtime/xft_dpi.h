#pragma once

#include <optional>
#include <string_view>

// The font resolution that the desktop sets as the X resource Xft.dpi, read
// from the resource database's text ("Xft.dpi:\t144\n..."); nothing when
// unset or not a positive number.
std::optional<int> XftDpiFromResources(std::string_view resources);
