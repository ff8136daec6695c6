// The form descriptions built into the program, by form class, for what
// reads them (the accessibility layer).
#include "form_descriptions.h"

#include <map>

namespace {

std::map<std::string, std::string>& Descriptions() {
  // Built on the first call, so registrations that run before main find it ready.
  static std::map<std::string, std::string> descriptions;
  return descriptions;
}

}  // namespace

bool RegisterFormDescription(const char* form_class, const char* text) {
  Descriptions()[form_class] = text;
  return true;
}

const std::string* FormDescriptionOf(const std::string& form_class) {
  const auto found = Descriptions().find(form_class);
  return found == Descriptions().end() ? nullptr : &found->second;
}
