// Text to integer, as the count is read.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Converts text to a signed 32-bit integer: leading blanks are skipped, then an
// optional sign, then decimal digits or hexadecimal digits after "$", "x" or
// "0x". Throws EConvertError ("'<text>' is not a valid integer value") for
// empty text, anything after the number, or a value beyond 32 bits.
std::int32_t StrToInt(std::string_view text);

// The same conversion without the error: nothing where StrToInt throws.
std::optional<std::int32_t> TryStrToInt(std::string_view text);
