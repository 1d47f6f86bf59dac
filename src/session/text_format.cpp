#include "session/text_format.h"

#include <fmt/core.h>

namespace baize {
namespace {

std::string WithTwoDecimals(double value) {
  const std::string text = fmt::format("{:.2f}", value);
  return text == "-0.00" ? "0.00" : text;
}

}  // namespace

std::string TextFormat::FormatMoney(double value) {
  std::string text = WithTwoDecimals(value);
  const std::size_t first_digit = text.starts_with('-') ? 1 : 0;
  std::size_t group = text.find('.');
  while (group != std::string::npos && group > first_digit + 3) {
    group -= 3;
    text.insert(group, 1, ',');
  }
  return text;
}

std::string TextFormat::FormatNumber(double value) {
  std::string text = WithTwoDecimals(value);
  while (text.ends_with('0')) text.pop_back();
  if (text.ends_with('.')) text.pop_back();
  return text;
}

std::string TextFormat::FormatMinutesSeconds(int seconds) {
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace baize
