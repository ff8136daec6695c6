// Text to integer, as the count is read: decimal or hexadecimal, or
// EConvertError with its message.
#include "runtime/str_to_int.h"

#include "runtime/exceptions.h"

#include <optional>
#include <string>

namespace {

std::optional<int> DigitValue(char c, int base) {
  int value;
  if (c >= '0' && c <= '9') value = c - '0';
  else if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  else return std::nullopt;
  // Letters count as digits only in base 16: "7a" without a prefix is refused here.
  if (value >= base) return std::nullopt;
  return value;
}

// Parses the whole text or gives nothing; never overflows while reading,
// since it stops as soon as the magnitude leaves the 32-bit range.
std::optional<std::int32_t> Parse(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;

  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }

  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i < text.size() && (text[i] == 'x' || text[i] == 'X')) {
    base = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }

  // One past the largest magnitude allowed: 2^31 for negatives, 2^31 - 1 otherwise.
  const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
  std::int64_t magnitude = 0;
  const std::size_t first_digit = i;
  for (; i < text.size(); ++i) {
    const auto digit = DigitValue(text[i], base);
    if (!digit) return std::nullopt;
    // Cannot overflow 64 bits: the check below leaves magnitude at 2^31 or less before each
    // further digit, and 2^31 * 16 + 15 fits easily.
    magnitude = magnitude * base + *digit;
    if (magnitude > limit) return std::nullopt;
  }
  // A bare sign or prefix, such as "-" or "$", is refused here, as is empty text.
  if (i == first_digit) return std::nullopt;
  return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace

std::optional<std::int32_t> TryStrToInt(std::string_view text) { return Parse(text); }

std::int32_t StrToInt(std::string_view text) {
  if (const auto value = Parse(text)) return *value;
  throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
}
