// The count's text read as a vertex count, or refused.
#include "polygon/vertex_count.h"

#include "runtime/exceptions.h"

#include <gtest/gtest.h>

TEST(VertexCountFromText, AcceptsTwoToTenInAnyNotation) {
  EXPECT_EQ(VertexCountFromText("2"), 2);
  EXPECT_EQ(VertexCountFromText("10"), 10);
  EXPECT_EQ(VertexCountFromText(" 7"), 7);
  EXPECT_EQ(VertexCountFromText("$A"), 10);
  EXPECT_EQ(VertexCountFromText("+3"), 3);
}

TEST(VertexCountFromText, RefusesCountsOutsideTheSlots) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"1", "Vertex count must be between 2 and 10, not 1"},
      {"11", "Vertex count must be between 2 and 10, not 11"},
      {"0", "Vertex count must be between 2 and 10, not 0"},
      {"-5", "Vertex count must be between 2 and 10, not -5"},
      {"$B", "Vertex count must be between 2 and 10, not 11"},
      {"-2147483648", "Vertex count must be between 2 and 10, not -2147483648"},
  };
  for (const auto& c : cases) {
    try {
      VertexCountFromText(c.text);
      ADD_FAILURE() << "accepted " << c.text;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
}

TEST(VertexCountFromText, PassesConversionErrorsOn) {
  try {
    VertexCountFromText("abc");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'abc' is not a valid integer value");
  }
}
