// The number a count field's text shows, against the table of texts, and
// the count check taking exactly the texts that show one.
#include "runtime/count_shown.h"

#include "count_texts.h"
#include "polygon/vertex_count.h"
#include "runtime/exceptions.h"

#include <gtest/gtest.h>

#include <string>

TEST(CountShown, GivesTheNumberOnlyForACountWithinTheBounds) {
  for (const CountText& c : CountTexts)
    EXPECT_EQ(CountShown(c.text, CountTextMinimum, CountTextMaximum), c.count) << "'" << c.text << "'";
}

TEST(CountShown, IsWhatTheCountCheckTakes) {
  for (const CountText& c : CountTexts) {
    std::optional<int> taken;
    try {
      taken = VertexCountFromText(c.text);
    } catch (const EConvertError&) {
    }
    EXPECT_EQ(taken, c.count) << "'" << c.text << "'";
  }
}

TEST(CountShown, FollowsTheBoundsItIsGiven) {
  EXPECT_EQ(CountShown("11", 2, 20), 11);
  EXPECT_EQ(CountShown("2", 3, 10), std::nullopt);
  EXPECT_EQ(CountShown("-3", -5, 0), -3);
}
