// The digit wheel as a skeleton, with a clip and a looping variant for each digit.
#pragma once

#include <vector>

#include "engine/skeleton/animation.h"

namespace baize {

inline constexpr float kDigitSpinSeconds = 5.8f;

SkeletonData DigitWheelSkeleton();

// When in a clip the pegs slip past the pointer. It is the same for every digit.
std::vector<float> PegTimes();

}  // namespace baize
