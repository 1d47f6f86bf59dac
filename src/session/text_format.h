// The one place where amounts become text. None of it depends on the device's language, and nothing reads "-0".
#pragma once

#include <string>

namespace baize {

class TextFormat {
 public:
  // "12,500.00"
  static std::string FormatMoney(double value);
  // No separators and at most two decimals: "1250", "2.5".
  static std::string FormatNumber(double value);
  // "02:05"
  static std::string FormatMinutesSeconds(int seconds);
};

}  // namespace baize
