// Switches something on and off, or from picture to picture, in turn.
#pragma once

#include <functional>
#include <limits>
#include <vector>

#include "engine/paint/sprite.h"
#include "engine/routines/routine.h"

namespace baize {

inline constexpr double kForever = std::numeric_limits<double>::infinity();

// Starts with on, at once, and leaves the last state to the caller.
Routine AlternateRoutine(double seconds, double step_seconds, std::function<void(bool on)> show);

// Shows the frames over and over, from the first, for as long as the graphic is there.
template <typename Display>
Routine CycleFramesRoutine(Ref<Display> display, std::vector<Sprite> frames, double step_seconds) {
  for (std::size_t shown = 0; display && !frames.empty(); ++shown) {
    display->Picture = frames[shown % frames.size()];
    co_await Seconds(step_seconds);
  }
}

}  // namespace baize
