// The spinner's step rule, for every layer's TUpDown.
#pragma once

#include <string>
#include <string_view>

// Where a spinner attached to a text field goes when the user steps it by
// delta: from the number in the field's text (read as the count is read),
// or from its last position when the text holds none, bounded to
// minimum..maximum without wrapping.
int NextSpinnerPosition(std::string_view field_text, int position, int delta, int minimum, int maximum);

// A spinner's step by delta, for a layer's TUpDown: its new position,
// written into its field (where it has one) as the field shows a count.
template <class Field>
int StepSpinner(Field* field, int position, int delta, int minimum, int maximum) {
  const int to = NextSpinnerPosition(field ? field->Text() : std::string(), position, delta, minimum, maximum);
  if (field) field->SetText(std::to_string(to));
  return to;
}
