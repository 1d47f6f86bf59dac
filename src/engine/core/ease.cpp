/*
 * Computes easing curves from the clamped share of time done and the share left; Linear falls out
 * of the switch to the plain share.
 */
#include "engine/core/ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace baize {

float Eased(Ease ease, float time_share) {
  const float done = std::clamp(time_share, 0.0f, 1.0f);
  const float left = 1 - done;
  switch (ease) {
    case Ease::Linear:
      break;
    case Ease::InQuad:
      return done * done;
    case Ease::OutQuad:
      return 1 - left * left;
    case Ease::OutCubic:
      return 1 - left * left * left;
    case Ease::InOutSine:
      return (1 - std::cos(done * std::numbers::pi_v<float>)) / 2;
  }
  return done;
}

// Negative x mirrors positive x. For 2.25, fmod leaves 0.25, its distance from 1 is 0.75, and the
// result is 0.25.
float PingPong(double x) { return static_cast<float>(1 - std::abs(std::fmod(std::abs(x), 2.0) - 1)); }

}  // namespace baize
