// The count table (tests/counts.json) as C++ rows: each text, the integer
// the conversion reads, the box's message, and the count the text shows.
#pragma once

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

struct CountRow {
  std::string text;
  std::optional<std::int32_t> value;   // nothing: the conversion refuses the text
  std::optional<std::string> message;  // the box's; nothing: a count the figure runs with
};

// The bounds the table's messages name.
inline constexpr int CountRowMinimum = 2, CountRowMaximum = 10;

// The number a field holding the row's text tells assistive technology:
// the count the figure runs with, none for a text the box refuses.
inline std::optional<int> CountShownBy(const CountRow& row) {
  if (row.message) return std::nullopt;
  return row.value;
}

// A text as a failure names it: quoted, the 5000 nines cut short.
inline std::string Quoted(const CountRow& row) { return "'" + row.text.substr(0, 40) + "'"; }

inline void PrintTo(const CountRow& row, std::ostream* out) { *out << Quoted(row); }

inline const CountRow CountRows[] = {
#include "count_table.inc"
};
