// Tells texts that are made of decimal digits.
#pragma once

#include <string_view>

namespace baize::house {

constexpr bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace baize::house
