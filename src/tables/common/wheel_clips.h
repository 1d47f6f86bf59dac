// What the wheels' skeletons and their clips are made from.
#pragma once

#include <string_view>

#include "engine/skeleton/animation.h"

namespace baize {

// A result's clip is named as the result is, and its looping variant has this in front.
inline constexpr std::string_view kLoopClipPrefix = "loop-";

struct ClipName {
  explicit ClipName(std::string_view name)
      : Loops(name.starts_with(kLoopClipPrefix)), Result(name.substr(Loops ? kLoopClipPrefix.size() : 0)) {}

  bool Loops;
  std::string_view Result;
};

// Turns the bone through the degrees, anticlockwise when positive, and ends at rest on the given rotation.
Timeline SpinTimeline(int bone, float rest_rotation, float degrees, float seconds);

// Makes the clip stand still in the pose that it would have ended in.
void HoldLastPose(Animation& clip);

// The lit picture of a place on a turning bone, so many degrees clockwise from its top. It starts out dark.
Bone LightBone(const Sprite& lit, int parent, float degrees, float distance);

}  // namespace baize
