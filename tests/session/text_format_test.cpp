/*
 * Compares the texts that TextFormat makes of amounts and of seconds with fixed expectations.
 */
#include "session/text_format.h"

#include <gtest/gtest.h>

namespace baize {
namespace {

TEST(TextFormat, ShowsAmountsAsMoneyAndAsNumbers) {
  // -0.004 rounds to zero and has to lose its sign, the float sum carries noise beyond two
  // decimals, and 999.999 rounds up into a new group of thousands.
  const struct {
    double Value;
    const char* Money;
    const char* Number;
  } cases[] = {
      {0, "0.00", "0"},
      {-0.004, "0.00", "0"},
      {360, "360.00", "360"},
      {2.5, "2.50", "2.5"},
      {0.1f + 0.2f, "0.30", "0.3"},
      {999.999, "1,000.00", "1000"},
      {12500, "12,500.00", "12500"},
      {-123456.05, "-123,456.05", "-123456.05"},
      {1234567890.12, "1,234,567,890.12", "1234567890.12"},
  };
  for (const auto& [value, money, number] : cases) {
    EXPECT_EQ(TextFormat::FormatMoney(value), money);
    EXPECT_EQ(TextFormat::FormatNumber(value), number);
  }
}

TEST(TextFormat, ShowsMinutesAndSeconds) {
  EXPECT_EQ(TextFormat::FormatMinutesSeconds(59), "00:59");
  // 125 s are 2 × 60 + 5.
  EXPECT_EQ(TextFormat::FormatMinutesSeconds(125), "02:05");
}

}  // namespace
}  // namespace baize
