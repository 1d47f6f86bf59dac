// The wheel as a skeleton, with a spin and a rest for each pocket.
#pragma once

#include "engine/skeleton/animation.h"

namespace baize {

inline constexpr float kWheelSpinSeconds = 6;

// In the order in which they are painted. The ball hangs from an arm that turns around the spindle.
enum WheelBone { kBowlBone, kRotorBone, kPocketFrameBone, kBallArmBone, kBallBone };

// A spin is named after its pocket's label and ends with the ball in that pocket, at the top. Its looping variant
// holds that pose.
SkeletonData RouletteWheelSkeleton();

}  // namespace baize
