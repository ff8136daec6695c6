// The exception report's text for each kind of error.
#include "runtime/exception_report_text.h"

#include "runtime/exceptions.h"

#include <gtest/gtest.h>

// The last character decides. The quote, the closing bracket and the percent sign have lower codes
// than the full stop and get none, while the slash, one code above it, does. A Cyrillic ending
// must count as sorting after the stop, so its bytes must not be compared as negative chars.
TEST(ExceptionReportText, AddsFullStopOnlyAfterCharactersThatSortAfterIt) {
  const struct {
    const char* message;
    const char* shown;
  } cases[] = {
      {"'abc' is not a valid integer value", "'abc' is not a valid integer value."},
      {"Vertex count must be between 2 and 10, not 11", "Vertex count must be between 2 and 10, not 11."},
      {"Already stopped.", "Already stopped."},
      {"Broken (badly)", "Broken (badly)"},
      {"Ends in a quote'", "Ends in a quote'"},
      {"", ""},
      {"100%", "100%"},
      {"Ends in a slash/", "Ends in a slash/."},
      {"Кириллица", "Кириллица."},
  };
  for (const auto& c : cases) EXPECT_EQ(ExceptionReportText(c.message), c.shown) << c.message;
}

TEST(ExceptionReport, DropsTheSilentAbortAndShowsEveryOtherError) {
  // Taking the error by value with auto keeps its own type in the exception_ptr, so even a plain
  // int such as 42 can be reported.
  const auto report = [](auto error) { return ExceptionReport(std::make_exception_ptr(error)); };
  EXPECT_EQ(report(EAbort("never shown")), std::nullopt);
  EXPECT_EQ(report(EConvertError("'x' is not a valid integer value")), "'x' is not a valid integer value.");
  EXPECT_EQ(report(EOutOfResources("Not enough timers available")), "Not enough timers available.");
  EXPECT_EQ(report(std::runtime_error("out of memory")), "out of memory.");
  EXPECT_EQ(report(42), "Unknown error.");
}

TEST(ShowControlCharacters, WritesControlCharactersInCaretNotation) {
  using namespace std::string_literals;
  // The s suffix keeps the characters after an embedded NUL. Caret notation flips bit 0x40 of the
  // code: 0x01 becomes ^A, 0x1b becomes ^[ and 0x7f becomes ^?.
  const struct {
    std::string text, shown;
  } cases[] = {
      {"7\0zz"s, "7^@zz"},
      {"\x01\x1b\x1f\x7f"s, "^A^[^_^?"},
      {"two\nlines\tand a tab", "two\nlines\tand a tab"},
      {"\r", "^M"},
      {"Кириллица", "Кириллица"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShowControlCharacters(c.text), c.shown) << c.shown;
}

TEST(ExceptionReport, ShowsTheWholeMessageOfATextWithANul) {
  using namespace std::string_literals;
  const auto error = std::make_exception_ptr(EConvertError("'7\0zz' is not a valid integer value"s));
  EXPECT_EQ(ExceptionReport(error), "'7^@zz' is not a valid integer value.");
}
