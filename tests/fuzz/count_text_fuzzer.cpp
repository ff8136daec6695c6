// Feeds any bytes to the count check and compares it with an oracle written
// another way: strip the blanks, sign and prefix by hand, then let
// std::from_chars read the digits. Both must give the same value or the
// same error message.
#include "polygon/vertex_count.h"
#include "runtime/exceptions.h"

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

std::string Oracle(std::string_view text) {
  const std::string not_integer = "'" + std::string(text) + "' is not a valid integer value";
  std::string_view rest = text;
  rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));

  bool negative = false;
  if (!rest.empty() && (rest[0] == '-' || rest[0] == '+')) {
    negative = rest[0] == '-';
    rest.remove_prefix(1);
  }
  int base = 10;
  if (rest.starts_with("0x") || rest.starts_with("0X")) {
    base = 16;
    rest.remove_prefix(2);
  } else if (rest.starts_with("$") || rest.starts_with("x") || rest.starts_with("X")) {
    base = 16;
    rest.remove_prefix(1);
  }
  // from_chars on an unsigned type takes no sign of its own.
  std::uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), magnitude, base);
  if (rest.empty() || error != std::errc() || end != rest.data() + rest.size()) return not_integer;
  if (magnitude > (negative ? 2147483648u : 2147483647u)) return not_integer;

  const long long value = negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
  if (value < 2 || value > 10) return "Vertex count must be between 2 and 10, not " + std::to_string(value);
  return "count " + std::to_string(value);
}

std::string UnderTest(std::string_view text) {
  try {
    return "count " + std::to_string(VertexCountFromText(text));
  } catch (const EConvertError& e) {
    return e.Message();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string expected = Oracle(text), actual = UnderTest(text);
  if (expected != actual) {
    std::fprintf(stderr, "mismatch\n  oracle: %s\n  actual: %s\n", expected.c_str(), actual.c_str());
    std::abort();
  }
  return 0;
}
