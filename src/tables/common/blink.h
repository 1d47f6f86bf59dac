// Switches something on and off in turn.
#pragma once

#include <functional>
#include <limits>

#include "engine/routines/routine.h"

namespace baize {

inline constexpr double kForever = std::numeric_limits<double>::infinity();

// Starts with on, at once, and leaves the last state to the caller.
Routine AlternateRoutine(double seconds, double step_seconds, std::function<void(bool on)> show);

}  // namespace baize
