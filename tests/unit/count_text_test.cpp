// The count table (tests/counts.json), row by row: what the conversion reads
// of each text, and whether it is a count or refused with the box's message.
#include "polygon/vertex_count.h"
#include "runtime/exception_report_text.h"
#include "runtime/exceptions.h"
#include "runtime/str_to_int.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace {

struct CountRow {
  std::string text;
  std::optional<std::int32_t> value;   // nothing: the conversion refuses the text
  std::optional<std::string> message;  // the box's; nothing: a count the figure runs with
};

void PrintTo(const CountRow& row, std::ostream* out) { *out << "'" << row.text.substr(0, 40) << "'"; }

const CountRow Rows[] = {
#include "count_table.inc"
};

class CountText : public testing::TestWithParam<CountRow> {};

TEST_P(CountText, IsReadAndCountedOrRefusedWithItsMessage) {
  const CountRow& row = GetParam();
  if (row.value) {
    EXPECT_EQ(StrToInt(row.text), *row.value);
  } else {
    try {
      StrToInt(row.text);
      ADD_FAILURE() << "the conversion read it";
    } catch (const EConvertError& error) {
      EXPECT_EQ(ExceptionReportText(error.Message()), row.message.value_or("(no message)"));
    }
  }
  try {
    const int count = VertexCountFromText(row.text);
    EXPECT_FALSE(row.message) << "counted as " << count;
    EXPECT_EQ(count, row.value.value_or(-1));
  } catch (const EConvertError& error) {
    EXPECT_EQ(ExceptionReportText(error.Message()), row.message.value_or("(a count)"));
  }
}

INSTANTIATE_TEST_SUITE_P(Table, CountText, testing::ValuesIn(Rows),
                         [](const testing::TestParamInfo<CountRow>& info) { return "row" + std::to_string(info.index); });

}  // namespace
