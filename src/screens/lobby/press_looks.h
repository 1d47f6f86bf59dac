// What the lobby's buttons look like at rest and for a moment after a press.
#pragma once

#include "engine/paint/sprite.h"

namespace baize {

struct PressLooks {
  Sprite Released;
  Sprite Pressed;
};

// To lay over a text button: a faint sheen, and a lit edge.
PressLooks ButtonSheen(Vec2 size);

// A round ornament with an emblem from the assets.
PressLooks Medallion(const Sprite& emblem);

}  // namespace baize
