// The pictures on the lobby's tiles: each table's wheel or cards in an arched window.
#pragma once

#include "engine/paint/sprite.h"

namespace baize {

inline constexpr Vec2 kTileSize{360, 688};

Sprite RouletteTileSprite();
Sprite DigitTileSprite();
Sprite NumberTileSprite();
Sprite CardTileSprite();
Sprite ComingSoonTileSprite();

}  // namespace baize
