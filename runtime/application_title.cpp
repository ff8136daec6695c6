// The application's title from the executable's path.
#include "runtime/application_title.h"

#include <cctype>

std::string ApplicationTitleFromPath(std::string_view executable_path) {
  std::string_view name = executable_path;
  // Windows paths separate folders with either slash.
  if (const auto slash = name.find_last_of("/\\"); slash != std::string_view::npos) name.remove_prefix(slash + 1);
  if (const auto dot = name.find('.'); dot != std::string_view::npos) name = name.substr(0, dot);

  std::string title(name);
  // Starts at 1 to keep the first character's case; an empty title skips the loop.
  for (std::size_t i = 1; i < title.size(); ++i)
    title[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(title[i])));
  return title;
}
