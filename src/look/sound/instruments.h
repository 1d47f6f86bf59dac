// The timbres that the sounds and the music are played on.
#pragma once

#include "look/sound/synth.h"

namespace baize {

inline constexpr Overtone kBell[] = {{1, 1, 1}, {2, 0.35f, 0.6f}, {3.01f, 0.16f, 0.35f}, {4.2f, 0.08f, 0.2f}};
inline constexpr Overtone kMarimba[] = {{1, 1, 1}, {4, 0.22f, 0.25f}, {9.2f, 0.05f, 0.1f}};
// The second sine is a little sharp, and its beat against the first is the tremolo.
inline constexpr Overtone kElectricPiano[] = {{1, 1, 1}, {1.004f, 0.3f, 0.8f}, {2, 0.3f, 0.5f}, {4, 0.07f, 0.15f}};
inline constexpr Overtone kUprightBass[] = {{1, 1, 1}, {2, 0.5f, 0.6f}, {3, 0.2f, 0.35f}};
inline constexpr Overtone kWood[] = {{1, 1, 1}, {2.57f, 0.4f, 0.5f}, {4.1f, 0.15f, 0.3f}};
inline constexpr Overtone kClay[] = {{1, 1, 1}, {1.47f, 0.7f, 0.8f}, {2.09f, 0.5f, 0.6f}, {2.9f, 0.25f, 0.4f}};
inline constexpr Overtone kCoin[] = {{1, 1, 1}, {1.51f, 0.5f, 0.8f}, {2.32f, 0.35f, 0.5f}, {3.4f, 0.12f, 0.3f}};

}  // namespace baize
