#include "tables/number_digit/number/ring_skeleton.h"

#include <algorithm>

#include "look/art/number_rings.h"
#include "tables/common/clip_player.h"
#include "tables/common/spin_timeline.h"

namespace baize {
namespace {

constexpr int kDigits = 10;
constexpr float kLightUpSeconds = 0.2f;

// The rings stop one after another from the outside in, and neighbours turn against each other.
constexpr float kStopSeconds[kRingCount] = {3.2f, 4, kRingSpinSeconds};
constexpr float kSpinDegrees[kRingCount] = {-2 * 360, 3 * 360, -4 * 360};

int LitDigitBone(int ring, int digit) { return RingBone(ring) + 1 + digit; }

void AddRingBones(SkeletonData& data, int ring) {
  data.Bones.push_back({.Name = fmt::format("ring-{}", ring), .Picture = RingSprite(ring)});
  for (int digit = 0; digit < kDigits; ++digit) {
    const float degrees = kRingDigitDegrees * static_cast<float>(digit);
    const Vec2 place = Affine::FromPose({}, -degrees, {1, 1}).MapVector({0, RingDigitDistance(ring)});
    const Sprite lit = LitDigitSprite(ring, digit);
    data.Bones.push_back(
        {lit.Name(), RingBone(ring), lit, {.X = place.X, .Y = place.Y, .Rotation = -degrees, .Alpha = 0}});
  }
}

std::optional<Animation> FindRingClip(std::string_view name) {
  const bool rests = name.starts_with(kLoopClipPrefix);
  const std::string_view result = name.substr(rests ? kLoopClipPrefix.size() : 0);
  const auto is_digit = [](char character) { return character >= '0' && character <= '9'; };
  if (result.size() != kRingCount || !std::ranges::all_of(result, is_digit)) return std::nullopt;

  Animation clip{std::string(name), rests ? 1 : kRingSpinSeconds + kLightUpSeconds};
  for (int ring = 0; ring < kRingCount; ++ring) {
    const int digit = result[ring] - '0';
    const float rotation = kRingDigitDegrees * static_cast<float>(digit);
    const float stop = kStopSeconds[ring];
    Timeline turn = SpinTimeline(RingBone(ring), rotation, kSpinDegrees[ring], stop);
    Timeline light{LitDigitBone(ring, digit), &BonePose::Alpha, {{stop, 0}, {stop + kLightUpSeconds, 1}}};
    for (Timeline* timeline : {&turn, &light}) {
      if (rests) timeline->Keys = {{0, timeline->Keys.back().Value}};
      clip.Timelines.push_back(std::move(*timeline));
    }
  }
  return clip;
}

}  // namespace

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
