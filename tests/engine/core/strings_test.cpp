#include "engine/core/strings.h"

#include <gtest/gtest.h>

namespace baize {
namespace {

TEST(Strings, NumbersMustFillTheWholeText) {
  EXPECT_EQ(ParseInt(" +007 "), 7);
  EXPECT_EQ(ParseDouble("-1.5e2"), -150);
  for (const char* text : {"", " ", "1,000", "12x", "+-1", "inf", "nan", "1e999"}) {
    EXPECT_FALSE(ParseInt(text)) << text;
    EXPECT_FALSE(ParseDouble(text)) << text;
  }
}

}  // namespace
}  // namespace baize
