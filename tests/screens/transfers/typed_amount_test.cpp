/*
 * Pins down how typed amounts are read: a comma groups thousands in 1,250 but marks decimals in
 * 2,50, and doubtful forms such as 0,250 give no amount. Infinite, overflowing and non-numeric
 * input is refused too.
 */
#include "screens/transfers/typed_amount.h"

#include <gtest/gtest.h>

namespace baize {
namespace {

TEST(ParseAmount, ReadsACommaOnlyWhereItsMeaningIsPlain) {
  const std::pair<const char*, std::optional<double>> cases[] = {
      {"250", 250},   {" 2.5 ", 2.5},   {"1,250", 1250}, {"1,234,567.89", 1234567.89},
      {"2,50", 2.5},  {"2,5", 2.5},     {"0,250", {}},   {"1250,000", {}},
      {"1,2,50", {}}, {"1.250,50", {}}, {"2,50.1", {}},  {",", {}},
      {"", {}},       {"inf", {}},      {"nan", {}},     {"1e999", {}},
  };
  for (const auto& [typed, amount] : cases) EXPECT_EQ(ParseAmount(typed), amount) << typed;
}

}  // namespace
}  // namespace baize
