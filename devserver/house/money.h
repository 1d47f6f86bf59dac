// The house counts in whole cents, and converts only at the wire.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>

namespace baize::house {

using Cents = std::int64_t;

constexpr Cents Whole(std::int64_t amount) { return amount * 100; }
constexpr double ToAmount(Cents cents) { return static_cast<double>(cents) / 100; }

// Nothing for an amount that is negative, has a fraction of a cent, or is so large that sums could overflow.
inline std::optional<Cents> ToCents(double amount) {
  constexpr double kLargestAmount = 1e10;
  if (!(amount >= 0 && amount <= kLargestAmount)) return std::nullopt;
  const Cents cents = std::llround(amount * 100);
  return ToAmount(cents) == amount ? std::optional(cents) : std::nullopt;
}

}  // namespace baize::house
