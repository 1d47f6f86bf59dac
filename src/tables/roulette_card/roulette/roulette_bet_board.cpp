/*
 * Stores the badge template before it registers the spots, because they clone it to show a stake.
 */
#include "tables/roulette_card/roulette/roulette_bet_board.h"

namespace baize {

void RouletteBetBoard::RegisterSpots(const std::vector<RouletteBetSpot*>& spots, ChipBadge& badge_template) {
  ChipBadgePrefab = badge_template;
  RegisterTargets(spots, kDefaultChip);
}

}  // namespace baize
