/*
 * Samples a timeline by easing between the two keys around a time, and holds the end values
 * outside them.
 */
#include "engine/skeleton/animation.h"

#include <algorithm>

namespace baize {

float Timeline::ValueAt(float time) const {
  const auto next = std::ranges::upper_bound(Keys, time, {}, &Keyframe::Time);
  if (next == Keys.begin()) return Keys.front().Value;
  if (next == Keys.end()) return Keys.back().Value;
  const Keyframe& previous = *std::prev(next);
  // Here previous.Time <= time < next->Time, so the divisor is above zero. Linear keys of 10 at 0
  // s and 30 at 2 s give 15 at 0.5 s.
  return Lerp(previous.Value, next->Value,
              Eased(next->Approach, (time - previous.Time) / (next->Time - previous.Time)));
}

}  // namespace baize
