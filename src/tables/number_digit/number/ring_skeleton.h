// The three rings as a skeleton, with a clip and a looping variant for every result from 000 to 999.
#pragma once

#include "engine/skeleton/animation.h"

namespace baize {

inline constexpr float kRingSpinSeconds = 4.8f;

SkeletonData RingSkeleton();

// The bone that turns a ring.
int RingBone(int ring);

}  // namespace baize
