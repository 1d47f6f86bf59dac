// Builds the betting layout: the cloth, its captions and lights, and a spot for every bet.
#pragma once

#include "tables/roulette_card/roulette/roulette_game_view.h"

namespace baize {

// Fills a node of kLayoutSize, and hands the spots to the view.
void BuildRouletteLayout(Node& layout, RouletteGameView& view);

}  // namespace baize
