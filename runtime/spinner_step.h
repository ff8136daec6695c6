#pragma once

#include <string_view>

// Where a spinner attached to a text field goes when the user steps it by
// delta: from the number in the field's text (read as the count is read),
// or from its last position when the text holds none, bounded to
// minimum..maximum without wrapping.
int NextSpinnerPosition(std::string_view field_text, int position, int delta, int minimum, int maximum);
