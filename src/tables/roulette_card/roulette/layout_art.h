// The printed betting layout, and the lights that pick out its boxes.
#pragma once

#include "engine/paint/sprite.h"
#include "tables/roulette_card/roulette/layout_geometry.h"

namespace baize {

// The boxes and their lines. The captions are texts of their own, because they make way for chips.
const Sprite& LayoutClothSprite();

// Lies over the box of a spot that has one.
Sprite BoxLightSprite(const SpotPlan& plan);

}  // namespace baize
