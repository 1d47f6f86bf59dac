#include <cmath>

#include "engine/core/strings.h"
#include "look/art/roulette_pockets.h"
#include "look/art/roulette_wheel.h"
#include "tables/roulette_card/roulette/spine_result_player.h"
#include "tables/roulette_card/roulette/wheel_skeleton.h"
#include "tests/support/app_fixture.h"

namespace baize {
namespace {

// Clockwise, as on any double-zero wheel.
const std::vector<std::string_view> kStandardOrder = Split(
    "0 28 9 26 30 11 7 20 32 17 5 22 34 15 3 24 36 13 1 00 27 10 25 29 12 8 19 31 18 6 21 33 16 4 23 35 14 2", ' ');

class RouletteWheelTest : public EngineFixture {
 protected:
  // Where the ball lies on the rotor's picture, counted in pockets from the zero.
  float BallPocketIndex() const {
    const Vec2 ball = BallOnRotor();
    return std::fmod(Degrees(std::atan2(ball.X, ball.Y)) / kPocketDegrees + kPocketCount + 0.5f, kPocketCount) - 0.5f;
  }
  Vec2 BallOnRotor() const {
    return wheel_.BoneTransform(kRotorBone).Inverse().MapPoint(wheel_.BoneTransform(kBallBone).Origin);
  }

  float TurnSince(float before, WheelBone bone) const {
    return std::remainder(wheel_.WorldRotation(bone) - before, 360.0f);
  }

  Node& node_ = Node::Create("Wheel");
  Skeleton& wheel_ = node_.Add<Skeleton>(RouletteWheelSkeleton());
  SpineResultPlayer& player_ = node_.Add<SpineResultPlayer>();

  RouletteWheelTest() { player_.Skeleton = wheel_; }
};

TEST_F(RouletteWheelTest, EverySpinEndsWithTheBallInItsPocketAndStaysThere) {
  for (int spin = 0; spin < kPocketCount; ++spin) {
    // Every spin sets out from a pocket far from its own.
    const int index = spin * 17 % kPocketCount;
    SCOPED_TRACE(kStandardOrder[index]);
    player_.Play(kStandardOrder[index], nullptr);
    ASSERT_TRUE(RunUntil([&] { return !player_.IsPlaying(); }, 6.1));
    for (const double rest : {0.0, 1.0, 7.0}) {
      RunSeconds(rest);
      EXPECT_NEAR(BallPocketIndex(), index, 0.01);
      EXPECT_NEAR(std::hypot(BallOnRotor().X, BallOnRotor().Y), kBallRestRadius, 0.01);
      EXPECT_NEAR(wheel_.WorldRotation(kBallBone), 0, 0.01);
      EXPECT_NEAR(wheel_.Pose(kPocketFrameBone).Alpha, 1, 0.001);
    }
  }
}

TEST_F(RouletteWheelTest, ALoadedResultShowsAtOnce) {
  for (int index = 0; index < kPocketCount; ++index) {
    player_.ShowLoop(kStandardOrder[index]);
    EXPECT_NEAR(BallPocketIndex(), index, 0.01) << kStandardOrder[index];
    EXPECT_EQ(wheel_.Pose(kBallBone).Alpha, 1);
  }
}

TEST_F(RouletteWheelTest, RotorAndBallTurnAgainstEachOtherWithoutAJump) {
  for (const std::string_view last_result : kStandardOrder) {
    SCOPED_TRACE(last_result);
    player_.ShowLoop(last_result);
    player_.Play("17", nullptr);
    for (int frame = 0; player_.IsPlaying(); ++frame) {
      const float rotor = wheel_.WorldRotation(kRotorBone);
      const float ball = wheel_.WorldRotation(kBallBone);
      RunFrames();
      ASSERT_GE(TurnSince(rotor, kRotorBone), 0);
      ASSERT_LT(TurnSince(rotor, kRotorBone), 10);
      ASSERT_GT(TurnSince(ball, kBallBone), -15);
      ASSERT_TRUE(frame > 4 * kFramesPerSecond || TurnSince(ball, kBallBone) <= 0);
    }
  }
}

TEST_F(RouletteWheelTest, AResultThatIsNoPocketIsDoneAtOnce) {
  for (const char* result : {"", "37", "07", "-1", "000", "red"}) {
    bool done = false;
    player_.Play(result, [&done] { done = true; });
    EXPECT_TRUE(done) << result;
  }
}

}  // namespace
}  // namespace baize
