// What a skeleton is made of, and the clips that move it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ease.h"
#include "engine/paint/sprite.h"

namespace baize {

// Relative to the parent bone, with y pointing up and rotation in degrees, anticlockwise.
struct BonePose {
  float X = 0;
  float Y = 0;
  float Rotation = 0;
  float Scale = 1;
  float Alpha = 1;
};

struct Bone {
  static constexpr int kNoParent = -1;

  std::string Name;
  // The index of an earlier bone.
  int Parent = kNoParent;
  // Shown at its own size, centred on the bone. Later bones are painted over earlier ones.
  Sprite Picture;
  // Holds wherever the clip does not say otherwise.
  BonePose Setup;
};

struct Keyframe {
  float Time = 0;
  float Value = 0;
  // How the value gets from the previous key to this one.
  Ease Approach = Ease::Linear;
};

// One value of one bone over time.
struct Timeline {
  int BoneIndex = 0;
  float BonePose::*Property = &BonePose::Rotation;
  // At least one, in order of time.
  std::vector<Keyframe> Keys;

  float ValueAt(float time) const;
};

struct Animation {
  std::string Name;
  float Duration = 0;
  std::vector<Timeline> Timelines;
};

struct SkeletonData {
  std::vector<Bone> Bones;
  // Clips are made when they are asked for, because a wheel may have thousands. Gives nothing for an unknown name.
  std::function<std::optional<Animation>(std::string_view name)> FindAnimation;
  // How long a clip takes to shed the difference between the pose it found and its own first pose.
  float DefaultMixSeconds = 0;
};

}  // namespace baize
