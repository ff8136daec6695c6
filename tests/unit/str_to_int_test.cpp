// Text to integer, beyond the count table (count_text_test.cpp): a
// message as typed, and digits by the thousand.
#include "runtime/str_to_int.h"

#include "runtime/exceptions.h"

#include <gtest/gtest.h>

#include <string>

namespace {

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
  // Length alone is no reason to refuse: leading zeros add nothing to the value.
  EXPECT_EQ(StrToInt(std::string(5000, '0') + "7"), 7);
}

}  // namespace
