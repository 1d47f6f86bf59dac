/*
 * Checks that text becomes a number as a whole or not at all.
 */
#include "engine/core/strings.h"

#include <gtest/gtest.h>

namespace baize {
namespace {

TEST(Strings, NumbersMustFillTheWholeText) {
  // Spaces around the number are dropped, and leading zeros do not make it octal.
  EXPECT_EQ(ParseInt(" +007 "), 7);
  EXPECT_EQ(ParseDouble("-1.5e2"), -150);
  for (const char* text : {"", " ", "1,000", "12x", "+-1", "inf", "nan", "1e999"}) {
    EXPECT_FALSE(ParseInt(text)) << text;
    EXPECT_FALSE(ParseDouble(text)) << text;
    EXPECT_FALSE(ParseUnsigned(text)) << text;
  }
}

TEST(Strings, UnsignedNumbersReachTheEndOf64Bits) {
  EXPECT_EQ(ParseUnsigned("2147483648"), 2147483648u);
  EXPECT_EQ(ParseUnsigned(" 18446744073709551615"), UINT64_MAX);
  // The first text is UINT64_MAX + 1, which must fail instead of wrapping to 0.
  for (const char* text : {"18446744073709551616", "-1", "1.5"}) EXPECT_FALSE(ParseUnsigned(text)) << text;
}

}  // namespace
}  // namespace baize
