// The number a count field's text stands for, to whoever reads it out.
#pragma once

#include <optional>
#include <string_view>

// The count a field's text shows: the integer the program reads from it
// (StrToInt's rule: leading spaces, a sign, decimal or hexadecimal), when
// it lies within minimum..maximum. Nothing for any other text: one that is
// no integer, one beyond the bounds, an empty field. The count check and
// every layer's accessible value follow this one rule.
std::optional<int> CountShown(std::string_view text, int minimum, int maximum);
