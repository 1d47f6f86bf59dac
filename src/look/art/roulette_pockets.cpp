/*
 * Works out a pocket's colour from its number, and finds labels and angles by searching the
 * wheel's order.
 */
#include "look/art/roulette_pockets.h"

#include <algorithm>

namespace baize {

PocketColor ColorOfPocket(int pocket) {
  if (pocket == 0 || pocket == kDoubleZero) return PocketColor::Green;
  const bool odd_is_red = pocket <= 10 || (pocket >= 19 && pocket <= 28);
  // For 12 odd is not red and 12 is not odd, so the two sides agree and it is red.
  return (pocket % 2 == 1) == odd_is_red ? PocketColor::Red : PocketColor::Black;
}

std::string PocketLabel(int pocket) { return pocket == kDoubleZero ? "00" : std::to_string(pocket); }

std::optional<int> PocketOfLabel(std::string_view label) {
  // The text "37" finds nothing, since that pocket's label is "00".
  const auto found = std::ranges::find(kWheelOrder, label, PocketLabel);
  return found == kWheelOrder.end() ? std::nullopt : std::optional(*found);
}

float DegreesOfPocket(int pocket) {
  return kPocketDegrees * static_cast<float>(std::ranges::find(kWheelOrder, pocket) - kWheelOrder.begin());
}

}  // namespace baize
