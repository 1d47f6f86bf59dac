// The chips: 1, 5, 10, 25, 50, 100, 500, 1000, 5000 and 10000. Any other value has the colour of the next below it.
#pragma once

#include "engine/paint/sprite.h"

namespace baize {

inline constexpr float kChipDiameter = 76;
inline constexpr float kBadgeDiameter = 56;

// The two are the same size, so that one can take the other's place: the selected chip and its ring grow into the
// bleed.
Sprite ChipSprite(int value);
Sprite SelectedChipSprite(int value);

// A chip as it lies on a spot, with a brass edge. It leaves its centre to a text.
Sprite BlankChipBadgeSprite(double value);

// A stack seen from the side, as wide as a chip.
Sprite ChipStackSprite(int value, int count);

}  // namespace baize
