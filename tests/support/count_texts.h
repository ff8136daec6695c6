// Texts a count field may hold, and the count each shows within 2..10:
// the one table that the count check, the Linux layer's value and the
// page's script are all held to.
#pragma once

#include <optional>
#include <string_view>

struct CountText {
  std::string_view text;
  std::optional<int> count;  // nothing: no number is told
};

inline constexpr int CountTextMinimum = 2, CountTextMaximum = 10;

inline constexpr CountText CountTexts[] = {
    {"2", 2},
    {"10", 10},
    {"7", 7},
    {" 7", 7},       // leading spaces, as StrToInt skips them
    {"   3", 3},
    {"+3", 3},
    {"0007", 7},
    {"$A", 10},      // hexadecimal, as StrToInt reads it
    {"x5", 5},
    {"0x5", 5},
    {"0X0a", 10},
    {"-$2", std::nullopt},
    {"", std::nullopt},  // an emptied field
    {" ", std::nullopt},
    {"\xc2\xa0" "7", std::nullopt},  // a no-break space is no blank to StrToInt
    {"\t7", std::nullopt},
    {"\n7", std::nullopt},
    {"7 ", std::nullopt},
    {"11", std::nullopt},  // integers beyond the bounds
    {"1", std::nullopt},
    {"0", std::nullopt},
    {"-5", std::nullopt},
    {"$B", std::nullopt},
    {"-2147483648", std::nullopt},
    {"4294967298", std::nullopt},  // beyond 32 bits, 2 modulo 2^32
    {"99999999999999999999", std::nullopt},
    {"abc", std::nullopt},
    {"5a", std::nullopt},
    {"0x", std::nullopt},
    {"$", std::nullopt},
    {"+", std::nullopt},
    {"2.0", std::nullopt},
    {"1e1", std::nullopt},
    {"٣", std::nullopt},  // a digit of another script
};
