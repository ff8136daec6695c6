// Reading a form description: objects, their properties, and the check
// that each property was read.
#include "runtime/form_description.h"

#include "runtime/exceptions.h"
#include "runtime/str_to_int.h"

namespace {

// Parses the line-based form text and gives checked access to its properties. An unindented "Name:
// Class" line opens an object, and the indented "Key value" lines after it belong to that object;
// the first object becomes the form, the others its components in a flat list. Integer, Boolean
// and OneOf all fetch through Text, which notes each property in read_, and CheckEveryPropertyRead
// later compares those notes with what the object holds. Syntax errors leave through Malformed
// with their line number.
[[noreturn]] void Malformed(int line, const std::string& why) {
  throw EConvertError("Form description, line " + std::to_string(line) + ": " + why);
}

// Returns a view into the same text, so nothing is copied. The carriage return is stripped at the
// end only, which lets files with CRLF line ends parse alike.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

std::string Unquoted(std::string_view value, int line) {
  // Text without a quote at both ends is taken literally, backslashes included.
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::string(value);
  std::string text;
  for (std::size_t i = 1; i + 1 < value.size(); ++i) {
    if (value[i] == '\\') {
      // The last character is the closing quote and cannot be escaped. In the four characters "a\"
      // the backslash is at 2, and 2 + 2 reaches the size, so the escape is refused.
      if (i + 2 >= value.size() || (value[i + 1] != '"' && value[i + 1] != '\\')) Malformed(line, "bad escape");
      ++i;
    }
    text += value[i];
  }
  return text;
}

}  // namespace

const std::string& FormObject::Text(const std::string& property) const {
  const auto found = properties.find(property);
  if (found == properties.end()) throw EResNotFound(name + " has no property " + property);
  read_.insert(property);
  return found->second;
}

int FormObject::Integer(const std::string& property) const { return StrToInt(Text(property)); }

bool FormObject::Boolean(const std::string& property) const {
  // The spelling must match exactly: "true" throws instead of counting as False.
  return OneOf(property, {"True", "False"}) == "True";
}

const std::string& FormObject::OneOf(const std::string& property,
                                     std::initializer_list<std::string_view> accepted) const {
  const std::string& value = Text(property);
  for (const std::string_view candidate : accepted)
    if (value == candidate) return value;
  throw EReadError(name + "." + property + ": value " + value + " is not one this program takes");
}

void FormObject::CheckEveryPropertyRead() const {
  for (const auto& [property, value] : properties)
    if (!read_.count(property)) throw EReadError(name + " (" + class_name + ") has no property " + property);
}

FormDescription ParseFormDescription(std::string_view text) {
  std::vector<FormObject> objects;
  int line_number = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view raw = text.substr(0, end);
    // The last line may lack a newline. npos + 1 would wrap to 0, remove nothing and repeat that
    // line forever, so this case removes all that is left.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++line_number;

    const std::string_view line = Trimmed(raw);
    if (line.empty() || line.front() == '#') continue;
    // Tested on raw, since trimming has already taken the indentation off line. A non-empty line
    // also means raw has a first character.
    const bool indented = raw.front() == ' ' || raw.front() == '\t';
    if (!indented) {
      const auto colon = line.find(':');
      if (colon == std::string_view::npos) Malformed(line_number, "expected \"Name: Class\"");
      FormObject object;
      object.name = std::string(Trimmed(line.substr(0, colon)));
      object.class_name = std::string(Trimmed(line.substr(colon + 1)));
      if (object.name.empty() || object.class_name.empty()) Malformed(line_number, "expected \"Name: Class\"");
      objects.push_back(std::move(object));
      continue;
    }
    if (objects.empty()) Malformed(line_number, "a property before any object");
    // The line is trimmed, so a blank found here always has a value after it; an empty value has
    // to be written as "".
    const auto space = line.find_first_of(" \t");
    if (space == std::string_view::npos) Malformed(line_number, "a property without a value");
    const std::string key(line.substr(0, space));
    // emplace leaves an existing entry alone and reports false, which is how a repeated key is
    // noticed.
    if (!objects.back().properties.emplace(key, Unquoted(Trimmed(line.substr(space)), line_number)).second)
      Malformed(line_number, "property " + key + " given twice");
  }
  if (objects.empty()) Malformed(line_number, "no form");
  // The check above guarantees a first object, so both front() and begin() + 1 are valid. A form
  // without components gives an empty list.
  FormDescription description{std::move(objects.front()), {}};
  description.components.assign(std::make_move_iterator(objects.begin() + 1), std::make_move_iterator(objects.end()));
  return description;
}
