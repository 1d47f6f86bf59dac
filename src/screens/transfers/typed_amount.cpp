#include "screens/transfers/typed_amount.h"

#include <algorithm>
#include <string>

#include "engine/core/strings.h"

namespace baize {
namespace {

constexpr std::size_t kGroupDigits = 3;

bool IsGroupedInThousands(const std::vector<std::string_view>& groups) {
  const std::string_view first = groups.front();
  return !first.empty() && first.size() <= kGroupDigits && !first.starts_with('0') &&
         std::all_of(groups.begin() + 1, groups.end(), [](auto group) { return group.size() == kGroupDigits; });
}

}  // namespace

std::optional<double> ParseAmount(std::string_view typed) {
  std::string text(Trim(typed));
  const std::size_t comma = text.rfind(',');
  const std::size_t point = text.find('.');
  if (comma == std::string::npos) return ParseDouble(text);

  if (point == std::string::npos && text.size() - comma <= kGroupDigits) {
    text[comma] = '.';
  } else if (comma < point && IsGroupedInThousands(Split(std::string_view(text).substr(0, point), ','))) {
    std::erase(text, ',');
  }
  return ParseDouble(text);
}

}  // namespace baize
