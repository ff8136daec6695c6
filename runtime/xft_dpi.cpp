/*
 * Scans the resource text line by line for Xft.dpi and rounds its value to a whole number. A later
 * setting that is malformed or outside 1 to 10000 clears an earlier good one.
 */
#include "runtime/xft_dpi.h"

#include <cmath>
#include <cstdlib>
#include <string>

std::optional<int> XftDpiFromResources(std::string_view resources) {
  std::optional<int> dpi;
  while (!resources.empty()) {
    const auto end = resources.find('\n');
    std::string_view line = resources.substr(0, end);
    resources.remove_prefix(end == std::string_view::npos ? resources.size() : end + 1);

    constexpr std::string_view key = "Xft.dpi:";
    if (!line.starts_with(key)) continue;
    line.remove_prefix(key.size());
    // strtod needs a terminated string, which a view into the text is not.
    const std::string value(line);
    char* rest = nullptr;
    const double number = std::strtod(value.c_str(), &rest);
    while (rest && (*rest == ' ' || *rest == '\t')) ++rest;
    // The last setting wins, as in the resource database itself.
    if (rest != value.c_str() && rest && *rest == '\0' && number >= 1 && number <= 10000)
      dpi = static_cast<int>(std::lround(number));
    else dpi.reset();
  }
  return dpi;
}
