// The roulette wheel, in the pieces that move against each other and as one picture.
#pragma once

#include <vector>

#include "engine/paint/sprite.h"

namespace baize {

inline constexpr float kRouletteWheelDiameter = 520;
// How far from the centre the ball runs along the rim, strikes the deflectors and lies in a pocket.
inline constexpr float kBallTrackRadius = 226;
inline constexpr float kDeflectorRadius = 212;
inline constexpr float kBallRestRadius = 147;

// The part that stands still: the wooden rim and the ball track.
const Sprite& RouletteBowlSprite();
// The part that turns, with the zero at the top.
const Sprite& RouletteRotorSprite();
const Sprite& RouletteBallSprite();

// The outline of the pocket at the top, and how far above the centre its own centre lies.
const Sprite& PocketFrameSprite();
inline constexpr float kPocketFrameRadius = 166;

// The cap over the spindle, which does not turn. Its lamps chase each other through the frames.
const Sprite& RouletteHubSprite();
const std::vector<Sprite>& RouletteHubLampFrames();
// A glint that twinkles on the cap, at the cap's size.
const std::vector<Sprite>& RouletteGlintFrames();

// The whole wheel at rest, with the ball in that pocket at the top.
Sprite RouletteWheelSprite(int pocket);

}  // namespace baize
