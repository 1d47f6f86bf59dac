/*
 * Describes the rings as a flat list of bones and builds their clips on demand from a result's
 * digits. Every ring bone is followed by its ten lit digits, and the index functions rely on that
 * order. A clip turns each ring to its digit and then fades in that digit's light.
 */
#include "tables/number_digit/number/ring_skeleton.h"

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "look/art/number_rings.h"
#include "tables/common/wheel_clips.h"

namespace baize {
namespace {

constexpr int kDigits = 10;
constexpr float kLightUpSeconds = 0.2f;

// The rings stop one after another from the outside in, and neighbours turn against each other.
constexpr float kStopSeconds[kRingCount] = {3.2f, 4, kRingSpinSeconds};
// These are whole turns, so they add nothing to the angle at which a ring comes to rest.
constexpr float kSpinDegrees[kRingCount] = {-2 * 360, 3 * 360, -4 * 360};

// Skips the ring's own bone: digit 4 of ring 1 is bone 12 + 1 + 4 = 17.
int LitDigitBone(int ring, int digit) { return RingBone(ring) + 1 + digit; }

void AddRingBones(SkeletonData& data, int ring) {
  data.Bones.push_back({.Name = fmt::format("ring-{}", ring), .Picture = RingSprite(ring)});
  for (int digit = 0; digit < kDigits; ++digit) {
    const float degrees = kRingDigitDegrees * static_cast<float>(digit);
    data.Bones.push_back(LightBone(LitDigitSprite(ring, digit), RingBone(ring), degrees, RingDigitDistance(ring)));
  }
}

std::optional<Animation> FindRingClip(std::string_view name) {
  const auto [loops, result] = ClipName(name);
  // Only a result with exactly one digit for each ring makes a clip, so "047" passes and "47"
  // finds nothing.
  if (result.size() != kRingCount || !IsDigits(result)) return std::nullopt;

  // The full clip lasts 4.8 + 0.2 = 5 seconds, just enough for the last ring's light to finish.
  Animation clip{std::string(name), loops ? 1 : kRingSpinSeconds + kLightUpSeconds};
  for (int ring = 0; ring < kRingCount; ++ring) {
    const int digit = result[ring] - '0';
    const float rotation = kRingDigitDegrees * static_cast<float>(digit);
    const float stop = kStopSeconds[ring];
    clip.Timelines.push_back(SpinTimeline(RingBone(ring), rotation, kSpinDegrees[ring], stop));
    // The light stays dark until its own ring stops, then takes 0.2 seconds to reach full
    // strength.
    clip.Timelines.push_back({LitDigitBone(ring, digit), &BonePose::Alpha, {{stop, 0}, {stop + kLightUpSeconds, 1}}});
  }
  if (loops) HoldLastPose(clip);
  return clip;
}

}  // namespace

// Bone 0 is the base and each ring takes 11 places, so the rings are bones 1, 12 and 23.
// RingSkeleton must add its bones in that order, with the hub and window after them.
int RingBone(int ring) { return 1 + ring * (1 + kDigits); }

SkeletonData RingSkeleton() {
  SkeletonData data{.FindAnimation = FindRingClip, .DefaultMixSeconds = 1};
  data.Bones.push_back({.Name = "base", .Picture = RingsBaseSprite()});
  for (int ring = 0; ring < kRingCount; ++ring) AddRingBones(data, ring);
  data.Bones.push_back({.Name = "hub", .Picture = RingsHubSprite()});
  data.Bones.push_back({.Name = "window", .Picture = RingsWindowSprite(), .Setup = {.Y = kRingsWindowDistance}});
  return data;
}

}  // namespace baize
