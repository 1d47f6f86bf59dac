/*
 * Plays whole rounds of the digit table against a test server and checks what the player sees:
 * wheel, emblem, key lights, history, stakes and wins. A test usually fixes the result or changes
 * a socket message first, then runs the clock to a phase and reads the live scene. Time moves on
 * only through the Run, Click and similar helpers, so the order of checks matters: each
 * KeysLitDuring call looks at the stretch of time that follows the one before.
 */
#include <cmath>
#include <set>

#include "engine/core/strings.h"
#include "look/art/digit_wheel.h"
#include "tables/number_digit/digit/digit_round_controller.h"
#include "tables/number_digit/digit/digit_scene.h"
#include "tests/tables/table_fixture.h"

namespace baize {
namespace {

// Signs in and opens the digit scene before each test. The accessors look their object up anew on
// every call, so they also serve after a test has left the scene and opened it again.
class DigitTableTest : public TableFixture {
 protected:
  DigitTableTest() {
    SignIn();
    OpenScene(kDigitScene);
  }

  static DigitGameView& View() { return The<DigitGameView>(); }
  static DigitBetKey& Key(std::string_view digit) { return *The<DigitBetBoard>().GetKey(digit); }
  static Skeleton& Wheel() { return *View().ClipPlayer->Skeleton; }

  static float RotorRotation() {
    const auto& bones = Wheel().Data().Bones;
    return Wheel().WorldRotation(static_cast<int>(std::ranges::find(bones, "rotor", &Bone::Name) - bones.begin()));
  }

  // The digits that are lit, with a question mark for one that is not under the pointer.
  static std::string LitOnWheel() {
    std::string lit;
    for (int bone = 0; bone < std::ssize(Wheel().Data().Bones); ++bone) {
      const std::string& name = Wheel().Data().Bones[bone].Name;
      const Vec2 place = Wheel().BoneTransform(bone).Origin;
      if (name.starts_with("lit") && Wheel().Pose(bone).Alpha > 0) {
        // A lit digit counts only when it stands straight above the wheel's origin; its character
        // is the last one of the bone's name.
        lit += std::abs(place.X) < 0.1 && place.Y > 0 ? name.back() : '?';
      }
    }
    return lit;
  }

  static std::string ShownHistory() {
    std::string rows;
    for (const Text* text : The<ResultHistoryList>().Container->GetAllInChildren<Text>()) rows += text->Content;
    return rows;
  }

  // Every key that shows its lit picture at some time in that many seconds.
  std::string KeysLitDuring(double seconds) {
    // The set holds a blinking key once and sorts the keys, so the answer can be compared with a
    // plain string.
    std::set<char> lit;
    for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) {
      RunFrames();
      for (const auto& key : View().Keys) {
        if (key->Image->Picture.Name() == kLitKeySpriteName) lit.insert(key->Id.front());
      }
    }
    return {lit.begin(), lit.end()};
  }

  // Several tests never call this and count on 7 as the result that wins.
  void EndRoundsWith(std::string value) { House.TableOf("digits").EndRoundsWith({.Value = std::move(value)}); }

  void BetFiveOn(std::string_view digit) {
    ChooseChip(5);
    Click(Key(digit));
    ClickAndWait(*View().ConfirmButton);
  }
};

TEST_F(DigitTableTest, ForEveryResultTheWheelRestsOnThatDigitAndItsKeyBlinks) {
  for (const int digit : {3, 0, 9, 4, 8, 1, 6, 2, 7, 5}) {
    const std::string result = std::to_string(digit);
    SCOPED_TRACE(result);
    EndRoundsWith(result);
    const std::string history_before = ShownHistory();
    ASSERT_TRUE(RunUntilPhase(RoundPhase::Revealing));
    RunSeconds(5);
    // Five seconds into the reveal the wheel may still be turning, so the new result must not be
    // listed yet.
    EXPECT_EQ(ShownHistory(), history_before) << "the history gives the result away";
    ASSERT_TRUE(RunUntilPhase(RoundPhase::Betting));

    // The remainder measures the shortest way round, so a rotation that is off by whole turns
    // still counts as equal.
    EXPECT_NEAR(std::remainder(RotorRotation() - kWheelDigitDegrees * digit, 360), 0, 0.01);
    EXPECT_EQ(LitOnWheel(), result);
    EXPECT_EQ(KeysLitDuring(4.5), result);
    // This second follows directly on the 4.5 above, so it shows that the blinking has ended by
    // itself.
    EXPECT_EQ(KeysLitDuring(1), "");
  }
  // The history reads from the oldest result to the newest, in the order of the loop.
  EXPECT_EQ(ShownHistory(), "3094816275");
}

TEST_F(DigitTableTest, FromAnyDigitToAnyOtherTheWheelSetsOutGentlyAndOnlyTurnsClockwise) {
  SpineClipPlayer& player = *View().ClipPlayer;
  for (int spin = 0; spin < 100; ++spin) {
    SCOPED_TRACE(spin);
    // The tens of the counter give the digit to start from and the units the one to reach: spin 47
    // goes from 4 to 7, and spin 44 from 4 back to 4.
    player.ShowLoop(std::to_string(spin / 10));
    player.Play(std::to_string(spin % 10), nullptr);
    std::vector<float> steps;
    while (player.IsPlaying()) {
      const float rotation = RotorRotation();
      const float progress = player.Progress();
      Wheel().Advance(1.0f / kFramesPerSecond);
      // A clockwise turn lowers the rotation and so gives a positive step. The remainder mends the
      // jump at a full turn: from 1 to 359 degrees the difference is -358, which becomes 2.
      steps.push_back(std::remainder(rotation - RotorRotation(), 360.0f));
      ASSERT_GE(player.Progress(), progress);
    }
    ASSERT_LT(steps.front(), 1);
    ASSERT_GT(std::ranges::min(steps), -0.01);
    // At half a sector to a frame it would seem to turn backwards.
    ASSERT_LT(std::ranges::max(steps), kWheelDigitDegrees * 0.55f);
  }
}

// Two rounds in a row with a count cannot both land on frame 0 by the round alone.
TEST_F(DigitTableTest, TheEmblemLandsByTheRevealedRoundAndCountAndTheLampsThenTakeTurnsForFiveSeconds) {
  for (const int count : {2, 2, 1}) {
    SCOPED_TRACE(count);
    Device.WebSockets.Intercept = [count](SocketFrame& frame) {
      // Only the result message is changed. With a count of 1 the replacement leaves the text as
      // it was.
      if (Contains(frame.Text, "round:result")) {
        frame.Text = Replace(frame.Text, "\"count\":1", fmt::format("\"count\":{}", count));
      }
    };
    ASSERT_TRUE(RunUntilPhase(RoundPhase::Revealing));
    const std::int64_t revealed = Table().AwaitedRound;
    ASSERT_TRUE(RunUntil([] { return !View().ClipPlayer->IsPlaying(); }, 10));
    EXPECT_EQ(View().Spinner->CurrentFrame, SpriteFrameSpinner::FrameForResult(revealed, count));

    std::vector<double> toggles;
    bool flash = View().FlashStateObject->IsActiveSelf();
    // Six seconds outlast the five of the lamps, so the checks after the loop see them at rest.
    for (int frame = 0; frame < 6 * kFramesPerSecond; ++frame) {
      RunFrames();
      if (std::exchange(flash, View().FlashStateObject->IsActiveSelf()) != flash) toggles.push_back(Time::Now());
    }
    // Changes 0.26 seconds apart fit about 19 times into five seconds (5 / 0.26 = 19.2).
    ASSERT_GE(toggles.size(), 19u);
    for (std::size_t i = 1; i < toggles.size(); ++i) EXPECT_NEAR(toggles[i] - toggles[i - 1], 0.26, 0.03) << i;
    EXPECT_NEAR(toggles.back() - toggles.front(), 5, 0.3);
    EXPECT_FALSE(flash);
    EXPECT_TRUE(View().IdleStateObject->IsActiveSelf());
  }
}

TEST_F(DigitTableTest, AResultThatIsNoDigitLightsNoKeyAndBettingGoesOn) {
  BetFiveOn("2");
  EndRoundsWith("x");
  ASSERT_TRUE(RunThroughReveal());
  EXPECT_EQ(ShownHistory().back(), 'x');
  EXPECT_EQ(KeysLitDuring(1), "");
  EXPECT_TRUE(Table().BetsOpen());
}

TEST_F(DigitTableTest, APressEndsTheBlinkOfTheLastResult) {
  ASSERT_TRUE(RunThroughReveal());
  ASSERT_TRUE(Key("7").Highlighted);
  Click(Key("2"));
  // The pressed key shows the lit picture itself, so "2" alone means that the 7 has stopped
  // blinking.
  EXPECT_EQ(KeysLitDuring(1), "2");
}

TEST_F(DigitTableTest, AWinThatIsPaidLateBlinksItsKeyOnlyInStepWithTheCollectButton) {
  Device.WebSockets.Intercept = [](SocketFrame& frame) {
    // No copy of the payout message arrives, so the win has to show without it.
    if (Contains(frame.Text, "round:payout")) frame.Copies = 0;
  };
  BetFiveOn("7");
  ASSERT_TRUE(RunUntil([] { return View().CollectButton->IsInteractable(); }, 80));
  EXPECT_EQ(ShownWin(), "45");
  // In step means opposite states: the key is lit while the pulse object is hidden. The lambda is
  // true when both are on or both are off, and that must not happen for five seconds.
  const auto out_of_step = [] { return Key("7").Highlighted == GameView::IsVisible(View().WinnerPulseObject()); };
  EXPECT_FALSE(RunUntil(out_of_step, 5));
}

TEST_F(DigitTableTest, AReturnFindsTheWheelOnTheWinThatWaitsAndTheEmblemWhereItStopped) {
  ASSERT_TRUE(RunThroughReveal());
  BetFiveOn("7");
  ASSERT_TRUE(RunThroughReveal());
  const int emblem = View().Spinner->CurrentFrame;
  // A frame other than 0 is needed here, or the comparison after the return could also pass with
  // an emblem that starts afresh.
  ASSERT_NE(emblem, 0);
  // A round that ends on 4 while the player is away goes into the history, but the wheel must
  // still show the 7 whose win has not been collected.
  EndRoundsWith("4");
  ClickAndWait(*View().BackButton, 60);

  OpenScene(kDigitScene);
  EXPECT_EQ(ShownHistory().back(), '4');
  EXPECT_EQ(LitOnWheel(), "7");
  EXPECT_EQ(View().Spinner->CurrentFrame, emblem);
  EXPECT_TRUE(FindNode("WinGlitter"));
  ClickAndWait(*View().CollectButton, 2);
  EXPECT_EQ(KeysLitDuring(1), "");
  EXPECT_FALSE(FindNode("WinGlitter"));
}

TEST_F(DigitTableTest, EachChipStakesItsValueAndAloneShowsAsChosen) {
  for (const int value : DigitBetBoard::kChipValues) {
    // The chip of 1 is already chosen when the scene opens.
    if (value > 1) ChooseChip(value);
    std::vector<std::string> chosen;
    for (const auto& chip : View().ChipButtons) {
      if (Contains(chip->Target->Picture.Name(), "selected")) chosen.push_back(chip->Target->Picture.Name());
    }
    EXPECT_EQ(Join(chosen, " "), fmt::format("chip-selected-{}", value));
    Click(Key("3"));
  }
  EXPECT_EQ(Key("3").Label->Content, "6666");
  // The stakes are still unconfirmed, yet the balance shown is already lower: 100,000 - 6,666 =
  // 93,334.
  EXPECT_EQ(ShownBalance(), "93,334.00");
}

TEST_F(DigitTableTest, AHoldRepeatsUndoTakesBackOneChipAndTooSmallAStakeIsNotSent) {
  Press(Key("0").GetNode().WorldCenter());
  // The press and its repeats make five stakes of 1 in this time. One undo leaves 4, which is
  // below the minimum of 5.
  RunSeconds(0.78);
  Release(Key("0").GetNode().WorldCenter());
  EXPECT_EQ(ShownStakeTotal(), "5");
  Click(*View().UndoButton);
  ClickAndWait(*View().ConfirmButton);
  EXPECT_EQ(Key("0").Label->Content, "4");
  EXPECT_EQ(Message(), GameView::FormatMinStakeMessage(5));
  EXPECT_TRUE(ServerBets(kDemoPhone, "digits").empty());
}

}  // namespace
}  // namespace baize
