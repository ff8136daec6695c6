// A count field's number, when its text holds a count within the bounds.
#include "runtime/count_shown.h"

#include "runtime/str_to_int.h"

std::optional<int> CountShown(std::string_view text, int minimum, int maximum) {
  const auto value = TryStrToInt(text);
  if (!value || *value < minimum || *value > maximum) return std::nullopt;
  return *value;
}
