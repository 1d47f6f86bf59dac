/*
 * Plays the number table, where one, two and three digit numbers are staked singly or in groups,
 * and checks the reveal rings, panel focus, eraser, limits and countdown. With focus on, the first
 * click on a panel only zooms it, so tests that stake directly press FocusOffButton first. Stakes
 * are read from the board's pending ledger, messages and totals from the scene.
 */
#include <cmath>

#include "tables/number_digit/number/number_round_controller.h"
#include "tests/tables/table_fixture.h"

namespace baize {
namespace {

using Mode = PanelFocusController::PanelFocusMode;

class NumberTableTest : public TableFixture {
 protected:
  NumberTableTest() {
    SignIn();
    OpenScene(kNumberScene);
  }

  static NumberGameView& View() { return The<NumberGameView>(); }
  static NumberBetButton& Number(std::string_view id) { return *The<NumberBetBoard>().GetButton(id); }

  // The group test takes the first and last entry as the lowest and highest number, so it relies
  // on the ledger listing its keys in ascending order.
  static std::vector<std::string> StakedNumbers() {
    std::vector<std::string> numbers;
    for (const auto& [number, amount] : Board().Ledger().Pending()) numbers.push_back(number);
    return numbers;
  }
};

TEST_F(NumberTableTest, TheRingsRestOnEveryResult) {
  NumberRevealView& reveal = *View().RevealView;
  const Skeleton& rings = *reveal.Skeleton;
  for (int number = 0; number < 1000; ++number) {
    const std::string result = fmt::format("{:03}", number);
    reveal.PlayReveal(result, [] {});
    // The skeleton is advanced by hand in whole seconds, so the rings come to rest without running
    // the scene for each of the thousand results.
    for (int second = 0; second < 7; ++second) reveal.Skeleton->Advance(1);
    ASSERT_EQ(reveal.ShownResultText(), result);

    // The lit digits are those that stand straight above the hub, from the outside in.
    std::string lit;
    // The bones must be listed from the outer ring to the inner one for the digits to read in
    // order, as "0", "4", "7" for 047.
    for (int bone = 0; bone < std::ssize(rings.Data().Bones); ++bone) {
      const std::string& name = rings.Data().Bones[bone].Name;
      const Vec2 place = rings.BoneTransform(bone).Origin;
      if (!name.starts_with("lit") || rings.Pose(bone).Alpha == 0) continue;
      lit += std::abs(place.X) < 0.1 && place.Y > 0 ? name.back() : '?';
    }
    ASSERT_EQ(lit, result);
  }
}

TEST_F(NumberTableTest, GroupButtonsStakeTheirNumbersAsOneUndoStep) {
  Click(*View().FocusOffButton);
  // The sixth tab puts 500 to 599 on the three digit panel. The two digit panel keeps its own
  // numbers.
  Click(*View().PageTabs->Tabs[5]);
  const struct {
    std::string_view Button;
    std::size_t Count;
    std::string_view First, Last;
  } cases[] = {
      {"TwoDigitPanel/Row_3", 10, "30", "39"},          {"TwoDigitPanel/Column_4", 10, "04", "94"},
      {"ThreeDigitPanel/Row_3", 10, "530", "539"},      {"ThreeDigitPanel/Column_0", 10, "500", "590"},
      {"ThreeDigitPanel/WholePage", 100, "500", "599"},
  };
  // A row fixes the tens and a column the units: Row_3 covers 30 to 39, Column_4 covers 04, 14 and
  // so on to 94. Each case must end with nothing pending, or the next count would be wrong.
  for (const auto& [button, count, first, last] : cases) {
    ClickOn(button);
    ASSERT_EQ(StakedNumbers().size(), count) << button;
    EXPECT_EQ(StakedNumbers().front(), first);
    EXPECT_EQ(StakedNumbers().back(), last);
    Click(*View().OneDigitUndoButton);
    EXPECT_FALSE(Board().HasPending());
  }
}

TEST_F(NumberTableTest, AGroupPressPassesOverNumbersAtTheirLimitAndNeedsTheBalanceForAllTheRest) {
  Click(*View().FocusOffButton);
  ChooseChip(100);
  Click(Number("003"));
  ClickOn("ThreeDigitPanel/Row_0");
  EXPECT_EQ(Number("003").Amount, 100);
  // 003 already holds its limit of 100, so only the other nine numbers of the row are staked: 100
  // + 9 * 100 = 1000.
  EXPECT_EQ(ShownStakeTotal(), "1000");
  EXPECT_EQ(Message(), GameView::FormatLimitMessage(100));

  ChooseChip(1000);
  for (int row = 0; row < 10; ++row) ClickOn(fmt::format("TwoDigitPanel/Row_{}", row));
  // Each row costs 10 * 1000. Nine rows bring the total to 1000 + 90000, and the tenth is refused
  // as a whole, not staked in part.
  EXPECT_EQ(ShownStakeTotal(), "91000");
  EXPECT_EQ(Message(), kInsufficientBalanceText);
}

TEST_F(NumberTableTest, TheEraserClearsOneNumberAndAHoldDoesNotStakeOnItAgain) {
  Click(*View().FocusOffButton);
  Click(Number("4"));
  Click(Number("5"));
  Click(*View().EraserButton);
  Press(Number("4").GetNode().WorldCenter());
  // A hold this long would repeat a stake on a normal press. Here the eraser has used up the press
  // and switched itself off.
  RunSeconds(1);
  EXPECT_EQ(StakedNumbers(), std::vector<std::string>{"5"});
  EXPECT_FALSE(Board().EraserMode());
}

TEST_F(NumberTableTest, TheFirstClickFocusesAPanelAndEverythingGoesBackWhenBettingCloses) {
  // The places are noted before the zoom, so the later checks can tell that the panel and the tabs
  // have really gone back.
  const Vec2 home = Number("047").GetNode().WorldCenter();
  const Vec2 tab_home = View().PageTabs->Tabs[0]->GetNode().WorldCenter();
  ClickAndWait(Number("047"), 0.3);
  EXPECT_EQ(View().Focus->Mode, Mode::ThreeDigitPanel);
  EXPECT_FALSE(Board().HasPending());
  Click(Number("047"));
  Click(*View().ThreeDigitClearButton);
  EXPECT_EQ(Message(), Table().MinBetText());

  ASSERT_TRUE(RunUntilPhase(RoundPhase::Closed));
  RunSeconds(0.3);
  EXPECT_EQ(View().Focus->Mode, Mode::None);
  EXPECT_NEAR(Number("047").GetNode().WorldCenter().X, home.X, 0.01);
  EXPECT_NEAR(View().PageTabs->Tabs[0]->GetNode().WorldCenter().X, tab_home.X, 0.01);
}

TEST_F(NumberTableTest, TheCountdownsGroundBlinksFromFifteenSecondsToEleven) {
  ASSERT_NE(View().TimerSprite, View().TimerWarningSprite);
  const struct {
    double SecondOfRound;
    std::string_view Text;
    bool Warns;
  } cases[] = {{74.75, "00:16", false}, {75.25, "00:15", true},  {75.75, "00:15", false},
               {79.3, "00:11", true},   {80.25, "00:10", false}, {81.25, "00:09", false}};
  // The text is the time left until second 90, rounded up: at 74.75 there are 15.25 seconds left,
  // shown as 16. From 15 to 11 the warning ground shows in the first half of each second, so 75.25
  // warns and 75.75 does not.
  for (const auto& [second, text, warns] : cases) {
    RunToSecondOfRound("numbers", second);
    EXPECT_EQ(View().TimerText->Content, text);
    EXPECT_EQ(View().TimerImage->Picture == View().TimerWarningSprite, warns) << second;
  }
}

TEST_F(NumberTableTest, AListThatLacksAButtonGivesWayToTheScene) {
  NumberGameView spare;
  spare.ButtonObjects = spare.ButtonObjectsOverride = View().ButtonObjects;
  spare.ButtonObjectsOverride.pop_back();
  // All numbers together make 10 + 100 + 1000 buttons. The override is one short, so the full list
  // must be used in its place.
  EXPECT_EQ(spare.GetAllButtons().size(), 1110u);
}

TEST_F(NumberTableTest, TheFocusSettingIsKeptAndWithoutItTheRevealDoesNotZoom) {
  Click(*View().FocusOffButton);
  // Opening the scene again shows that the setting outlives the view in which it was changed.
  OpenScene(kNumberScene);
  EXPECT_FALSE(View().IsFocusSettingOn());
  ASSERT_TRUE(RunUntilPhase(RoundPhase::Revealing));
  EXPECT_FALSE(View().Focus->Zoomed);
}

}  // namespace
}  // namespace baize
