// The curves along which tweens and animation keys make their way from 0 to 1.
#pragma once

namespace baize {

enum class Ease { Linear, InQuad, OutQuad, OutCubic, InOutSine };

// The share of the way that is done after the given share of the time, which is clamped to 0..1.
float Eased(Ease ease, float time_share);

// Rises from 0 at 0 to 1 at 1, falls back to 0 at 2, and repeats.
float PingPong(double x);

}  // namespace baize
