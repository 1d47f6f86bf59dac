// Reads an amount of money as a player types it.
#pragma once

#include <optional>
#include <string_view>

namespace baize {

// A comma groups thousands ("1,250.50") or, before one or two last digits, is the decimal mark ("2,50").
// Any other comma gives nothing, because a guess could send a hundred times too much; so does what is not finite.
std::optional<double> ParseAmount(std::string_view typed);

}  // namespace baize
