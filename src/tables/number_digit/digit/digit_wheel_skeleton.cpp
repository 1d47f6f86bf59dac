#include "tables/number_digit/digit/digit_wheel_skeleton.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "look/art/digit_wheel.h"
#include "tables/common/wheel_clips.h"

namespace baize {
namespace {

constexpr int kRotorBone = 1;
constexpr int kFirstLitSectorBone = 2;
constexpr int kPointerBone = kFirstLitSectorBone + kWheelDigits + 1;

constexpr int kTurns = 5;
constexpr int kPegsPassed = kTurns * kWheelDigits;
constexpr float kLightUpSeconds = 0.2f;
// The rotor sets out from the last result. Made up this gently, the difference never turns it backwards.
constexpr float kMixSeconds = 1;

// A peg meets the pointer a little before the top, and pushes it aside until a little after.
constexpr float kTouchDegrees = -2;
constexpr float kSlipDegrees = 3;
constexpr float kPointerSwingDegrees = 21;
constexpr float kSpringBackSeconds = 0.09f;

float RestRotation(int digit) { return kWheelDigitDegrees * static_cast<float>(digit); }

// Clockwise.
Timeline Spin(int digit) { return SpinTimeline(kRotorBone, RestRotation(digit), -360 * kTurns, kDigitSpinSeconds); }

// When that peg, counted from the first to pass, is so many degrees past the top.
float TimeOfPeg(int peg, float degrees) {
  const Timeline spin = Spin(0);
  const float rotation = spin.ValueAt(0) - kWheelDigitDegrees * (static_cast<float>(peg) + 0.5f) - degrees;
  float before = 0;
  float after = kDigitSpinSeconds;
  while (after - before > 0.001f) {
    const float middle = (before + after) / 2;
    (spin.ValueAt(middle) > rotation ? before : after) = middle;
  }
  return after;
}

Timeline PointerFlicks() {
  Timeline flicks{kPointerBone, &BonePose::Rotation};
  for (int peg = 0; peg < kPegsPassed; ++peg) {
    const float slip = TimeOfPeg(peg, kSlipDegrees);
    flicks.Keys.push_back({TimeOfPeg(peg, kTouchDegrees), 0});
    flicks.Keys.push_back({slip, kPointerSwingDegrees});
    flicks.Keys.push_back({std::min(slip + kSpringBackSeconds, TimeOfPeg(peg + 1, kTouchDegrees)), 0, Ease::InQuad});
  }
  return flicks;
}

std::optional<Animation> FindClip(std::string_view name) {
  const auto [loops, result] = ClipName(name);
  if (result.size() != 1 || !IsDigits(result)) return std::nullopt;
  const int digit = result[0] - '0';

  const float end = kDigitSpinSeconds + kLightUpSeconds;
  const Timeline light{kFirstLitSectorBone + digit, &BonePose::Alpha, {{kDigitSpinSeconds, 0}, {end, 1}}};
  // The spin comes first, because the clip's progress is measured on it.
  Animation clip{std::string(name), end, {Spin(digit), light}};
  if (loops) {
    HoldLastPose(clip);
  } else {
    clip.Timelines.push_back(PointerFlicks());
  }
  return clip;
}

}  // namespace

SkeletonData DigitWheelSkeleton() {
  SkeletonData data{.FindAnimation = FindClip, .DefaultMixSeconds = kMixSeconds};
  data.Bones.push_back({.Name = "rim", .Picture = DigitWheelRimSprite()});
  data.Bones.push_back({.Name = "rotor", .Picture = DigitRotorSprite()});
  for (int digit = 0; digit < kWheelDigits; ++digit) {
    data.Bones.push_back(LightBone(LitSectorSprite(digit), kRotorBone, RestRotation(digit), kLitSectorDistance));
  }
  data.Bones.push_back({.Name = "hub", .Picture = DigitHubSprite()});
  data.Bones.push_back({.Name = "pointer", .Picture = DigitPointerSprite(), .Setup = {.Y = kDigitPointerDistance}});
  return data;
}

std::vector<float> PegTimes() {
  std::vector<float> times;
  for (int peg = 0; peg < kPegsPassed; ++peg) times.push_back(TimeOfPeg(peg, kSlipDegrees));
  return times;
}

}  // namespace baize
