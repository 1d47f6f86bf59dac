// The roulette's stakes by spot, and the limit that holds on each.
#pragma once

#include <string_view>
#include <vector>

#include "tables/common/bet_board.h"
#include "tables/roulette_card/roulette/roulette_bet_spot.h"

namespace baize {

// Narrows the common board to roulette spots. Its downcasts hold only while every registered
// target is a RouletteBetSpot, which the parameter type of RegisterSpots ensures.
class RouletteBetBoard final : public BetBoard {
 public:
  static constexpr float kSpotLimit = 5000;
  static constexpr float kDefaultChip = 1;

  Event<RouletteBetSpot&> SpotClicked;
  Ref<ChipBadge> ChipBadgePrefab;

  RouletteBetBoard() { ChipValue = kDefaultChip; }

  void RegisterSpots(const std::vector<RouletteBetSpot*>& spots, ChipBadge& badge_template);
  const auto& Spots() const { return Targets(); }
  // Null when no spot has the key.
  RouletteBetSpot* GetSpot(std::string_view key) const { return static_cast<RouletteBetSpot*>(FindTarget(key)); }
  // Needs a spot that is awake, since Awake sets the key.
  float GetSpotTotal(const RouletteBetSpot& spot) const { return StakeOf(spot.Key()); }
  // The limit itself is allowed: on a stake of 4900 another 100 passes, but 101 does not.
  bool CanPlace(const RouletteBetSpot& spot, float amount) const { return GetSpotTotal(spot) + amount <= kSpotLimit; }
  void RefreshSpot(std::string_view key) { RefreshTarget(key); }

  void RaiseSpotClicked(RouletteBetSpot& spot) const { SpotClicked.Raise(spot); }
  void RaisePressed(BetTarget& target) override { RaiseSpotClicked(static_cast<RouletteBetSpot&>(target)); }
};

}  // namespace baize
