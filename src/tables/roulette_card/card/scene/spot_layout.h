// The card table's 24 spots: the ranks over their bands, and the suits over their colours between the two sides.
#pragma once

#include "tables/roulette_card/card/card_game_view.h"

namespace baize {

// The spots lie on a grid of one column for each rank.
inline constexpr float kSpotColumnPitch = 113;
inline constexpr float kSpotGap = 11;
inline constexpr Vec2 kSpotLayoutSize{kRankCount * kSpotColumnPitch - kSpotGap, 636};

// Gives the view its spots.
void BuildSpotLayout(Node& area, Vec2 top_left, CardGameView& view);

}  // namespace baize
