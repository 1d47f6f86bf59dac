// The number table's three rings of digits. They read from the outside in, in the window at the top.
#pragma once

#include <string_view>

#include "engine/paint/sprite.h"

namespace baize {

inline constexpr int kRingCount = 3;
inline constexpr float kRingsDiameter = 420;
// Digit d lies d times this far clockwise from the top of its ring.
inline constexpr float kRingDigitDegrees = 36;

// All are centred on the hub. Ring 0 is the outermost.
Sprite RingsBaseSprite();
Sprite RingSprite(int ring);
// The hub, the window and the pointer, which lie over the rings.
Sprite RingsHubSprite();
Sprite RingsWindowSprite();
inline constexpr float kRingsWindowDistance = 130;

// A digit lit in ivory, upright, and how far from the hub its centre lies.
Sprite LitDigitSprite(int ring, int digit);
float RingDigitDistance(int ring);

// The whole, at rest on three digits.
Sprite NumberRingsSprite(std::string_view result);

}  // namespace baize
