/*
 * Checks the sprite spinner that turns through a ring of frames and lands on a chosen one. The
 * last frame is shared by all spinners, so a new one starts where an earlier one stopped, and a
 * test that cares about the start must set it first.
 */
#include "tables/number_digit/digit/sprite_frame_spinner.h"

#include "tests/support/app_fixture.h"

namespace baize {
namespace {

class SpriteFrameSpinnerTest : public EngineFixture {
 protected:
  SpriteFrameSpinner& StartSpinner() {
    Node& node = Node::Create("Spinner");
    SpriteFrameSpinner& spinner = node.Add<SpriteFrameSpinner>();
    spinner.Image = node.Add<Image>();
    // Each frame is named after its index, so the picture's name tells which frame is shown.
    for (int frame = 0; frame < 12; ++frame) spinner.Frames.emplace_back(std::to_string(frame), Vec2{1, 1}, "");
    RunFrames();
    return spinner;
  }

  static std::string Shown(const SpriteFrameSpinner& spinner) { return spinner.Image->Picture.Name(); }
};

TEST_F(SpriteFrameSpinnerTest, ASpinFollowsTheProgressAndItsLandingIsRemembered) {
  SpriteFrameSpinner& spinner = StartSpinner();
  spinner.SetFrame(10);
  float progress = 0;
  bool finished = false;
  spinner.StartRoutine(spinner.SpinToTargetRoutine(
      3, [&] { return progress; }, [&] { return finished; }));
  // Four turns and five frames make 53 steps.
  const std::pair<float, std::string> cases[] = {{-1, "10"}, {0.1f, "3"}, {0.5f, "0"}, {2, "3"}, {0.9f, "10"}};
  // The share is held within 0 to 1 and picks a step counted from frame 10. At 0.9 that is 47.7,
  // rounded to 48, and 10 + 48 = 58 is frame 10 again after four turns of 12.
  for (const auto& [share, frame] : cases) {
    progress = share;
    RunFrames();
    EXPECT_EQ(Shown(spinner), frame) << share;
  }
  finished = true;
  RunFrames();
  EXPECT_EQ(Shown(spinner), "3");
  EXPECT_EQ(Shown(StartSpinner()), "3");
}

TEST_F(SpriteFrameSpinnerTest, FramesOutOfRangeCountAsTheNearestOne) {
  SpriteFrameSpinner::LastFrame() = 20;
  SpriteFrameSpinner& spinner = StartSpinner();
  EXPECT_EQ(Shown(spinner), "11");
  for (const auto& [target, frame] : {std::pair(-4, 0), std::pair(12, 11)}) {
    spinner.StartCycle();
    const RoutineHandle stepping = spinner.StartRoutine(spinner.StepToFrameRoutine(target));
    RunSeconds(1);
    EXPECT_FALSE(stepping);
    EXPECT_EQ(Shown(spinner), std::to_string(frame));
    EXPECT_EQ(SpriteFrameSpinner::LastFrame(), frame);
  }
}

TEST(SpriteFrameSpinner, AnyRoundNumberHasALandingFrame) {
  EXPECT_EQ(SpriteFrameSpinner::FrameForResult(7, 1), SpriteFrameSpinner::ResultFrames[1]);
  // The index stays within the list for negative rounds too: -7 = -3 * 3 + 2 gives 2, where the %
  // operator would give -1.
  EXPECT_EQ(SpriteFrameSpinner::FrameForResult(-7, 1), SpriteFrameSpinner::ResultFrames[2]);
  EXPECT_EQ(SpriteFrameSpinner::FrameForResult(7, 2), 0);
}

}  // namespace
}  // namespace baize
