// Where a spinner goes when it is stepped.
#include "runtime/spinner_step.h"

#include "runtime/exceptions.h"
#include "runtime/str_to_int.h"

#include <algorithm>

int NextSpinnerPosition(std::string_view field_text, int position, int delta, int minimum, int maximum) {
  long long from = position;
  try {
    from = StrToInt(field_text);
  } catch (const EConvertError&) {
    // No number in the field: step from where the spinner stood.
  }
  return static_cast<int>(std::clamp(from + delta, static_cast<long long>(minimum), static_cast<long long>(maximum)));
}
