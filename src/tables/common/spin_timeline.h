// The curve of a wheel that is set spinning and coasts to a stop.
#pragma once

#include "engine/skeleton/animation.h"

namespace baize {

// Turns the bone through the degrees, anticlockwise when positive, and ends at rest on the given rotation.
Timeline SpinTimeline(int bone, float rest_rotation, float degrees, float seconds);

}  // namespace baize
