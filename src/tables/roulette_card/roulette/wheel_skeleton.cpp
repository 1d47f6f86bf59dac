#include "tables/roulette_card/roulette/wheel_skeleton.h"

#include <algorithm>
#include <cmath>

#include "look/art/roulette_pockets.h"
#include "look/art/roulette_wheel.h"
#include "tables/common/wheel_clips.h"

namespace baize {
namespace {

// Whole turns, so that the ball sets out from the top, where the last spin left it.
constexpr int kRotorTurns = 3;
constexpr int kBallLapsOfRotor = 9;
constexpr float kRunUpSeconds = 0.25f;
// The rotor sets out from the last result. Made up this gently, the difference never turns it backwards.
constexpr float kMixSeconds = 2;

// The ball's way, in step with its sound.
constexpr float kOnTrackTime = 0.45f;
constexpr float kLeaveTrackTime = 3.3f;
constexpr float kDeflectorTime = 3.95f;
constexpr float kFirstBounceTime = 4.2f;
constexpr float kSettledTime = 5.7f;
constexpr int kHopCount = 6;
constexpr float kFirstHopHeight = 42;
constexpr float kSpring = 0.74f;

constexpr int kKeysPerSecond = 30;

// Rises from 0 to 1 by the end time: quickly up to speed, and then ever slower. A higher power gives a longer tail.
float Progress(float time, float end_time, float power) {
  const auto run = [](float t) { return t - kRunUpSeconds * (1 - std::exp(-t / kRunUpSeconds)); };
  return 1 - std::pow(1 - run(std::min(time, end_time)) / run(end_time), power);
}

// How far the winning pocket, and the ball, are anticlockwise from the top.
float PocketAngle(float time) { return 360 * kRotorTurns * (Progress(time, kWheelSpinSeconds, 2) - 1); }
float BallAngle(float time) {
  return PocketAngle(time) + 360 * kBallLapsOfRotor * (1 - Progress(time, kSettledTime - 0.3f, 1.6f));
}

Timeline Turning(WheelBone bone, float (*angle_at)(float), float final_angle) {
  Timeline timeline{bone, &BonePose::Rotation};
  for (int key = 0; key <= kWheelSpinSeconds * kKeysPerSecond; ++key) {
    const float time = static_cast<float>(key) / kKeysPerSecond;
    timeline.Keys.push_back({time, final_angle + angle_at(time)});
  }
  return timeline;
}

Timeline BallDistance() {
  Timeline timeline{kBallBone,
                    &BonePose::Y,
                    {{0, kBallRestRadius},
                     {kOnTrackTime, kBallTrackRadius, Ease::InOutSine},
                     {kLeaveTrackTime, kBallTrackRadius},
                     {kDeflectorTime, kDeflectorRadius, Ease::InQuad},
                     {kFirstBounceTime, kBallRestRadius}}};
  float left = 1;
  for (int hop = 0; hop < kHopCount; ++hop, left *= kSpring) {
    const float take_off = timeline.Keys.back().Time;
    const float landing = Lerp(kSettledTime, kFirstBounceTime, left * kSpring);
    timeline.Keys.push_back({(take_off + landing) / 2, kBallRestRadius + kFirstHopHeight * left * left, Ease::OutQuad});
    timeline.Keys.push_back({landing, kBallRestRadius, Ease::InQuad});
  }
  return timeline;
}

Timeline Held(WheelBone bone, float BonePose::*property, float value) { return {bone, property, {{0, value}}}; }

std::vector<Timeline> Spin(int pocket) {
  constexpr float kFade = 0.2f;
  return {Turning(kRotorBone, PocketAngle, DegreesOfPocket(pocket)),
          Turning(kBallArmBone, BallAngle, 0),
          BallDistance(),
          Held(kBallBone, &BonePose::Alpha, 1),
          {kPocketFrameBone,
           &BonePose::Alpha,
           {{0, 1}, {kFade, 0}, {kWheelSpinSeconds - kFade, 0}, {kWheelSpinSeconds, 1}}}};
}

std::vector<Timeline> Rest(int pocket) {
  return {Held(kRotorBone, &BonePose::Rotation, DegreesOfPocket(pocket)), Held(kBallBone, &BonePose::Alpha, 1),
          Held(kPocketFrameBone, &BonePose::Alpha, 1)};
}

std::optional<Animation> FindClip(std::string_view name) {
  const auto [loops, result] = ClipName(name);
  const std::optional<int> pocket = PocketOfLabel(result);
  if (!pocket) return std::nullopt;
  return Animation{std::string(name), kWheelSpinSeconds, loops ? Rest(*pocket) : Spin(*pocket)};
}

}  // namespace

SkeletonData RouletteWheelSkeleton() {
  // Until it is given a result the wheel shows none.
  return {.Bones = {{.Name = "bowl", .Picture = RouletteBowlSprite()},
                    {.Name = "rotor", .Picture = RouletteRotorSprite()},
                    {.Name = "pocket frame",
                     .Picture = PocketFrameSprite(),
                     .Setup = {.Y = kPocketFrameRadius, .Alpha = 0}},
                    {.Name = "ball arm"},
                    {"ball", kBallArmBone, RouletteBallSprite(), {.Y = kBallRestRadius, .Alpha = 0}}},
          .FindAnimation = FindClip,
          .DefaultMixSeconds = kMixSeconds};
}

}  // namespace baize
