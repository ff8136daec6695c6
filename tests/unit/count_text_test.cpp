// The count table (tests/counts.json), row by row: what the conversion reads
// of each text, and whether it is a count or refused with the box's message.
#include "count_rows.h"
#include "polygon/vertex_count.h"
#include "runtime/exception_report_text.h"
#include "runtime/exceptions.h"
#include "runtime/str_to_int.h"

#include <gtest/gtest.h>

#include <string>

namespace {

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

INSTANTIATE_TEST_SUITE_P(Table, CountText, testing::ValuesIn(CountRows),
                         [](const testing::TestParamInfo<CountRow>& info) { return "row" + std::to_string(info.index); });

}  // namespace
