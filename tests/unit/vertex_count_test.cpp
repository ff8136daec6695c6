// The count's text read as a vertex count: the conversion's error passed
// on as it is (the count table, count_text_test.cpp, holds the rest).
#include "polygon/vertex_count.h"

#include "runtime/exceptions.h"

#include <gtest/gtest.h>

TEST(VertexCountFromText, PassesConversionErrorsOn) {
  try {
    VertexCountFromText("abc");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'abc' is not a valid integer value");
  }
}
