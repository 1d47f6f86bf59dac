#include "tables/common/wheel_clips.h"

namespace baize {

Timeline SpinTimeline(int bone, float rest_rotation, float degrees, float seconds) {
  constexpr float kRunUpSeconds = 0.45f;
  // At the same top speed, a quadratic run-up covers half of speed times time and a cubic coast a third.
  const float run_up = kRunUpSeconds / 2;
  const float coast = (seconds - kRunUpSeconds) / 3;
  return {bone,
          &BonePose::Rotation,
          {{0, rest_rotation - degrees},
           {kRunUpSeconds, rest_rotation - degrees * coast / (run_up + coast), Ease::InQuad},
           {seconds, rest_rotation, Ease::OutCubic}}};
}

void HoldLastPose(Animation& clip) {
  for (Timeline& timeline : clip.Timelines) timeline.Keys = {{0, timeline.Keys.back().Value}};
}

Bone LightBone(const Sprite& lit, int parent, float degrees, float distance) {
  const Vec2 place = Affine::FromPose({}, -degrees, {1, 1}).MapVector({0, distance});
  return {lit.Name(), parent, lit, {.X = place.X, .Y = place.Y, .Rotation = -degrees, .Alpha = 0}};
}

}  // namespace baize
