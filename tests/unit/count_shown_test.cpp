// The number a count field's text shows, against the count table, and the
// count check taking exactly the texts that show one.
#include "runtime/count_shown.h"

#include "count_rows.h"
#include "polygon/vertex_count.h"
#include "runtime/exceptions.h"

#include <gtest/gtest.h>

#include <optional>

TEST(CountShown, GivesTheNumberOnlyForACountWithinTheBounds) {
  for (const CountRow& row : CountRows)
    EXPECT_EQ(CountShown(row.text, CountRowMinimum, CountRowMaximum), CountShownBy(row)) << Quoted(row);
}

TEST(CountShown, IsWhatTheCountCheckTakes) {
  for (const CountRow& row : CountRows) {
    std::optional<int> taken;
    try {
      taken = VertexCountFromText(row.text);
    } catch (const EConvertError&) {
    }
    EXPECT_EQ(taken, CountShownBy(row)) << Quoted(row);
  }
}

TEST(CountShown, FollowsTheBoundsItIsGiven) {
  EXPECT_EQ(CountShown("11", 2, 20), 11);
  EXPECT_EQ(CountShown("2", 3, 10), std::nullopt);
  EXPECT_EQ(CountShown("-3", -5, 0), -3);
}
