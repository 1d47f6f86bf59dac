/*
 * Plays short clips on a two-bone skeleton and checks how one gives way to the next, by queueing
 * or from inside a completion handler. Angles that differ by whole turns count as the same pose,
 * and the tests choose their clips so that a wrong way round would show.
 */
#include "engine/skeleton/skeleton.h"

#include "tests/support/app_fixture.h"

namespace baize {
namespace {

using SkeletonTest = EngineFixture;

// Turns bone 0 from one angle at time 0 to the other at time 1.
Animation Turn(float from, float to) { return {"turn", 1, {{0, &BonePose::Rotation, {{0, from}, {1, to}}}}}; }

// The ball hangs on the wheel with 10 degrees of its own, so its world rotation is the wheel's
// plus 10.
Skeleton& NewSkeleton() {
  SkeletonData data{.Bones = {{.Name = "wheel"}, {.Name = "ball", .Parent = 0, .Setup = {.Rotation = 10}}}};
  data.DefaultMixSeconds = 0.5f;
  return Node::Create("Wheel").Add<Skeleton>(data);
}

TEST_F(SkeletonTest, AClipCompletesOnceAndTheQueuedOneTakesOver) {
  Skeleton& skeleton = NewSkeleton();
  int completions = 0;
  skeleton.SetAnimation(Turn(0, 400), Playback::Once).Completed.Subscribe(skeleton, [&] { ++completions; });
  skeleton.QueueAnimation(Turn(40, 40), Playback::Loop);
  // Long enough for the clip of one second, the mix of half a second and some looping.
  RunSeconds(3);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(skeleton.Current()->Mode, Playback::Loop);
  // 400 degrees is 40 after a full turn, where the queued clip holds the wheel; the ball adds its
  // 10.
  EXPECT_NEAR(skeleton.WorldRotation(1), 50, 0.01);
}

TEST_F(SkeletonTest, AClipSetFromACompletionStartsFromThePoseItFinds) {
  Skeleton& skeleton = NewSkeleton();
  skeleton.SetAnimation(Turn(0, 90), Playback::Once).Completed.Subscribe(skeleton, [&] {
    // 720 is two full turns, the same direction as 0, so the wheel has to mix back from 90 without
    // a jump or extra spins.
    skeleton.SetAnimation(Turn(720, 720), Playback::Once);
  });
  float previous = 0;
  for (int frame = 0; frame < 120; ++frame) {
    RunFrames();
    // A cut from 90 straight to the new clip would far exceed the 6 degrees allowed between
    // frames.
    EXPECT_NEAR(skeleton.WorldRotation(0), previous, 6) << "frame " << frame;
    previous = skeleton.WorldRotation(0);
  }
  EXPECT_NEAR(previous, 0, 0.01);
}

}  // namespace
}  // namespace baize
