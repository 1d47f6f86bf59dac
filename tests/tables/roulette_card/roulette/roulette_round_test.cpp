/*
 * Plays whole roulette rounds, from stake and confirmation through the spin to collecting, and
 * reads the lights, messages and balances on the way. The house ends rounds on 17 unless a test
 * sets another result. Since lights blink and amounts count up, the tests sample over time or wait
 * for a motion to finish. The pointer lights numbers as well, so it is moved away where only the
 * result's own light should show.
 */
#include <gmock/gmock.h>

#include <set>

#include "tables/roulette_card/roulette/animated_amount_text.h"
#include "tests/tables/roulette_card/roulette/roulette_fixture.h"

namespace baize {
namespace {

using testing::ElementsAre;

class RouletteRoundTest : public RouletteFixture {
 protected:
  using RouletteFixture::RouletteFixture;

  bool RunUntilWheelStops() {
    return RunUntilPhase(RoundPhase::Revealing) && RunUntil([] { return !The<SpineResultPlayer>().IsPlaying(); }, 7);
  }

  // Every pattern of lights that shows in that time.
  std::set<Keys> LightsDuring(double seconds) {
    // As a set it drops repeats and sorts the patterns, so a blinking 00 always reads as dark
    // first and then 00.
    std::set<Keys> seen;
    for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) {
      RunFrames();
      seen.insert(LitNumbers());
    }
    return seen;
  }
};

class ThriftyRouletteTest : public RouletteRoundTest {
 protected:
  // An account with a balance of 100, too small for the 5000 chip.
  ThriftyRouletteTest() : RouletteRoundTest(kThriftyPhone) {}
};

TEST_F(ThriftyRouletteTest, TheLimitIsTestedBeforeTheBalanceAndARefusalMovesNothing) {
  ChooseChip(5000);
  Stake("5");
  EXPECT_EQ(Message(), kInsufficientBalanceText);
  EXPECT_FALSE(Focus().Collapsed);

  ChooseChip(1);
  Stake("5");
  ChooseChip(5000);
  // With 1 already down this would make 5001, over both the limit and the balance. The limit's
  // message shows that it is tested first.
  Stake("5");
  EXPECT_THAT(Message(), testing::AllOf(testing::StartsWith(std::string(kLimitPrefix)), testing::HasSubstr("5000")));
  // Only the single accepted chip has left the balance.
  EXPECT_EQ(ShownBalance(), "99.00");
}

TEST_F(RouletteRoundTest, ARebetIsOneUndoStepAndIsRefusedWholeOverTheLimit) {
  ChooseChip(50);
  Stake("5");
  Stake("00-0-2");
  Confirm();
  ASSERT_TRUE(RunThroughReveal());
  Click(*View().RebetButton);
  EXPECT_EQ(Spot("00-0-2").Badge->AmountText->Content, "50");
  EXPECT_EQ(ShownStakeTotal(), "100");
  EXPECT_FALSE(Focus().Collapsed);
  Click(*View().UndoButton);
  EXPECT_EQ(ShownStakeTotal(), "0");

  // One over the limit of 5000. The two valid stakes beside it must not be laid either.
  Table().RebetEntries.push_back({{"8"}, 5001});
  Click(*View().RebetButton);
  EXPECT_EQ(Message(), RouletteGameView::FormatLimitMessage());
  EXPECT_EQ(ShownStakeTotal(), "0");
}

TEST_F(RouletteRoundTest, TheRebetOffersTheStakesAsChosenAndNotAsSent) {
  // Half a cent cannot be sent, so the server takes 0.12 while the rebet keeps 0.125. That value
  // is exact in binary, so it can be compared for equality.
  The<RouletteBetBoard>().ChipValue = 0.125f;
  Stake("00-0-2");
  Confirm();
  EXPECT_EQ(ServerBalance(kDemoPhone), 100000 - 0.12);
  ASSERT_TRUE(RunThroughReveal());
  EXPECT_THAT(Table().RebetEntries, ElementsAre(BetEntry{{"00", "0", "2"}, 0.125}));
}

TEST_F(RouletteRoundTest, AWinOnTheDoubleZeroBlinksItsOwnBoxUntilCollected) {
  EndRoundsWith("00", "green");
  ChooseChip(10);
  Stake("00-0-1-2-3");
  Stake("0");
  Confirm();
  ASSERT_TRUE(RunThroughReveal());
  // The five-number stake of 10 returns 70 and the 10 on the zero is lost: 100000 - 20 + 70 gives
  // the final balance of 100,050.
  EXPECT_EQ(ShownWin(), "70");
  EXPECT_THAT(LightsDuring(1), ElementsAre(Keys{}, Keys{"00"}));

  OpenScene(kRouletteScene);
  EXPECT_THAT(LightsDuring(1), ElementsAre(Keys{}, Keys{"00"}));
  ClickAndWait(*View().CollectButton, 2);
  EXPECT_THAT(LightsDuring(1), ElementsAre(Keys{}));
  EXPECT_EQ(ShownBalance(), "100,050.00");
  EXPECT_EQ(Message(), kRouletteNoStakesPrompt);
}

TEST_F(RouletteRoundTest, ARoundWithoutAWinFlashesTheNumberAndMournsOnlyAStake) {
  for (const int losses : {0, 1}) {
    if (losses > 0) Stake("5");
    ASSERT_TRUE(RunUntilWheelStops());
    EXPECT_THAT(LightsDuring(2.4), ElementsAre(Keys{}, Keys{"17"}));
    EXPECT_EQ(Table().Phase, RoundPhase::Revealing);
    // The pointer still rests where the stake was laid and would light that number once betting
    // opens.
    MovePointer({});
    RunSeconds(0.2);
    EXPECT_TRUE(Table().BetsOpen());
    EXPECT_THAT(LightsDuring(1), ElementsAre(Keys{}));
    // The clip's count is the total so far: none after the round without a stake, one after the
    // lost stake.
    EXPECT_EQ(TimesPlayed(The<GameAudio>().LoseClip), losses);
  }
}

TEST_F(RouletteRoundTest, WinningsCollectedDuringTheRevealAreCountedOnce) {
  // With motion on, the zoom's backdrop would take the click meant for the collect button.
  Click(*Focus().ToggleButton);
  // The count-up ends before the reveal does, and after it.
  for (const double hesitation : {0.1, 1.8}) {
    SCOPED_TRACE(hesitation);
    const double balance = ServerBalance(kDemoPhone);
    Stake("17");
    ASSERT_TRUE(RunUntilWheelStops());
    RunSeconds(hesitation);
    ClickAndWait(*View().CollectButton, 3);
    // The stake of 1 goes out and 36 come back, a gain of 35. Crediting the win twice would show
    // here.
    EXPECT_EQ(The<AmountLabel>().Value, balance + 35);
    EXPECT_EQ(ShownWin(), "0");
    EXPECT_EQ(Message(), kRouletteNoStakesPrompt);
    EXPECT_TRUE(Table().BetsOpen());
    EXPECT_FALSE(View().CollectButton->IsInteractable());
  }
}

TEST_F(RouletteRoundTest, AResultThatIsNoPocketLightsNothingAndTheTableGoesOn) {
  // 37 is not on the wheel, so there is no box to light.
  EndRoundsWith("37", "green");
  Stake("5");
  ASSERT_TRUE(RunUntilPhase(RoundPhase::Revealing));
  MovePointer({});
  EXPECT_THAT(LightsDuring(3), ElementsAre(Keys{}));
  EXPECT_TRUE(Table().BetsOpen());
}

TEST_F(RouletteRoundTest, TheHistoryEndsWithTheNewestAndGivesNoResultAway) {
  const auto strip = [] {
    std::string shown;
    for (const auto& cell : The<RouletteResultHistory>().Container->Children()) {
      // The suffix r marks a label that is not white, as red results are.
      const Text& label = *cell->Get<Text>();
      shown += label.Content + (label.Tint == kWhite ? " " : "r ");
    }
    return shown;
  };
  EndRoundsWith("32", "red");
  ASSERT_TRUE(RunThroughReveal());
  EndRoundsWith("00", "green");
  ASSERT_TRUE(RunUntilPhase(RoundPhase::Revealing));
  // The result is known to the client from the start of the reveal, but the strip holds it back
  // until about six seconds in. It then drops its oldest entry to stay at five.
  RunSeconds(5.8);
  EXPECT_EQ(strip(), "17 17 17 17 32r ");
  RunSeconds(0.3);
  EXPECT_EQ(strip(), "17 17 17 32r 00 ");

  const RouletteHistoryItem& item = *The<RouletteGameView>().HistoryItemPrefab;
  // Entries come newest first and are shown the other way round. A round without an outcome keeps
  // its cell as a dash.
  The<RouletteResultHistory>().Build({{2, RoundOutcome{.Value = "9", .Colour = "red"}}, {1, std::nullopt}}, item);
  EXPECT_EQ(strip(), "– 9r ");
}

TEST_F(RouletteRoundTest, TheBalanceCountsToItsTargetUnlessItIsSetMeanwhile) {
  AnimatedAmountText& balance = The<AnimatedAmountText>();
  balance.SetImmediate(100);
  balance.AnimateTo(150, 1);
  RunSeconds(0.5);
  // Half the time covers half the way from 100 to 150, with some slack for frame steps.
  EXPECT_NEAR(balance.Value, 125, 2);
  RunSeconds(0.6);
  EXPECT_EQ(ShownBalance(), "150.00");

  balance.AnimateTo(900, 1);
  balance.SetImmediate(7);
  // Longer than the cancelled count would have run, so a leftover animation would have overwritten
  // the 7.
  RunSeconds(1.1);
  EXPECT_EQ(ShownBalance(), "7.00");
}

}  // namespace
}  // namespace baize
