// Feeds any bytes to the count check and holds it to an oracle built another
// way: the grammar as a regular expression, the value read by the standard
// library's own conversion, the 32-bit range checked on the exact value.
// Beside the oracle's verdict, the invariants: an accepted count lies in
// 2..10, and a refused text is named in its message exactly as given.
#include "polygon/vertex_count.h"
#include "runtime/exceptions.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

const std::regex Decimal("^ *([+-]?)([0-9]+)$");
const std::regex Hexadecimal("^ *([+-]?)(?:\\$|0[xX]|[xX])([0-9A-Fa-f]+)$");

// The whole integer the text stands for, if it is one within 32 bits.
bool OracleValue(const std::string& text, long long& value) {
  std::smatch match;
  int base;
  if (std::regex_match(text, match, Decimal)) base = 10;
  else if (std::regex_match(text, match, Hexadecimal)) base = 16;
  else return false;
  unsigned long long magnitude;
  try {
    magnitude = std::stoull(match[2].str(), nullptr, base);
  } catch (const std::out_of_range&) {
    return false;
  }
  const bool negative = match[1] == "-";
  if (magnitude > (negative ? 2147483648ull : 2147483647ull)) return false;
  value = negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
  return true;
}

std::string Oracle(const std::string& text) {
  long long value;
  if (!OracleValue(text, value)) return "'" + text + "' is not a valid integer value";
  if (value < 2 || value > 10) return "Vertex count must be between 2 and 10, not " + std::to_string(value);
  return "count " + std::to_string(value);
}

[[noreturn]] void Fail(const char* what, const std::string& expected, const std::string& actual) {
  std::fprintf(stderr, "%s\n  oracle: %s\n  actual: %s\n", what, expected.c_str(), actual.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string expected = Oracle(text);
  std::string actual;
  try {
    const int count = VertexCountFromText(text);
    if (count < MinVertexCount || count > 10) Fail("accepted a count outside 2..10", expected, std::to_string(count));
    actual = "count " + std::to_string(count);
  } catch (const EConvertError& e) {
    actual = e.Message();
  }
  if (expected != actual) Fail("mismatch", expected, actual);
  return 0;
}
