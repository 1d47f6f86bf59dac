// The left of the card table: the dealer in his alcove, the drawn card and the two piles.
#pragma once

#include "tables/roulette_card/card/card_game_view.h"

namespace baize {

// Gives the view its dealer, its side markers and its two pulsing lamps.
void BuildDealerPanel(Node& area, const Rect& place, CardGameView& view);

}  // namespace baize
