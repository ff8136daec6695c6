// Text to integer, a table of texts and what each gives.
#include "runtime/str_to_int.h"

#include "runtime/exceptions.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct Case {
  std::string text;
  std::optional<std::int32_t> value;  // nothing: the conversion must fail
};

void PrintTo(const Case& c, std::ostream* out) { *out << "'" << c.text << "'"; }

class StrToIntTable : public testing::TestWithParam<Case> {};

TEST_P(StrToIntTable, ConvertsOrRefuses) {
  const Case& c = GetParam();
  if (c.value) {
    EXPECT_EQ(StrToInt(c.text), *c.value) << "text: '" << c.text << "'";
  } else {
    try {
      StrToInt(c.text);
      ADD_FAILURE() << "no error for '" << c.text << "'";
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), "'" + c.text + "' is not a valid integer value");
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, StrToIntTable,
                         testing::Values(Case{"2", 2}, Case{" 5", 5}, Case{"   10", 10},
                                         Case{"5 ", {}}, Case{"", {}}, Case{" ", {}},
                                         Case{"$A", 10}, Case{"$a", 10}, Case{"0x0A", 10},
                                         Case{"0X1f", 31}, Case{"x1f", 31}, Case{"X1F", 31},
                                         Case{"-7", -7}, Case{"+3", 3}, Case{"-$A", -10},
                                         Case{"007", 7}, Case{"0", 0},
                                         Case{"2147483647", 2147483647},
                                         Case{"2147483648", {}},
                                         Case{"-2147483648", INT32_MIN},
                                         Case{"-2147483649", {}},
                                         Case{"$7FFFFFFF", 2147483647}, Case{"$80000000", {}},
                                         Case{"99999999999999999999", {}},
                                         Case{"$", {}}, Case{"0x", {}}, Case{"x", {}},
                                         Case{"-", {}}, Case{"+", {}}, Case{"--1", {}},
                                         Case{"+-1", {}}, Case{"- 1", {}}, Case{"1e3", {}},
                                         Case{"12a", {}}, Case{"$G", {}}, Case{"0x0x1", {}},
                                         Case{"\t5", {}}, Case{"5\n", {}},
                                         Case{"\xd9\xa3", {}},          // ARABIC-INDIC DIGIT THREE
                                         Case{"\xef\xbc\x95", {}},      // FULLWIDTH DIGIT FIVE
                                         Case{std::string("5\0", 2), {}},
                                         Case{"%s%n", {}}),
                         [](const testing::TestParamInfo<Case>& info) {
                           return "case" + std::to_string(info.index);
                         });

TEST(StrToInt, MessageKeepsPercentSignsAsTyped) {
  try {
    StrToInt("%d%s");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'%d%s' is not a valid integer value");
  }
}

TEST(StrToInt, FiveThousandDigitsFailWithoutOverflow) {
  const std::string digits(5000, '9');
  EXPECT_THROW(StrToInt(digits), EConvertError);
  EXPECT_EQ(StrToInt(std::string(5000, '0') + "7"), 7);
}

}  // namespace
