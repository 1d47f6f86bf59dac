/*
 * Plays the card table through its scene: tests press chips and spots, let the simulated round
 * run, and then read what the board, dealer and history show. The house deals the queen of hearts
 * on the right unless a test gives it another ending. Rounds last sixty seconds, so moments within
 * one are reached by second. Some tests leave and reopen the scene, or delay and drop socket
 * frames, to check that the picture is rebuilt from what the client still knows.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/core/strings.h"
#include "tables/roulette_card/card/card_round_controller.h"
#include "tests/tables/table_fixture.h"

namespace baize {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Keys = std::set<std::string>;

// What wins when no test has changed the ending: 12-H on the right side. Tests that compare with
// it depend on that default.
const Keys kQueenOfHeartsWinners{"R12", "HIGH", "HEARTS", "RED", "RIGHT"};

// The constructor leaves the table open and signed in. The accessors look their objects up on each
// call, so they still work after a test has opened the scene again.
class CardTableTest : public TableFixture {
 protected:
  CardTableTest() {
    SignIn();
    OpenScene(kCardScene);
  }

  static CardGameView& CardView() { return The<CardGameView>(); }
  static CharacterSpriteAnimator& Dealer() { return *CardView().Dealer; }
  static CardBetSpot& Spot(const std::string& key) { return *The<CardBetBoard>().Spots.at(key); }
  static bool DealerIsThere() { return Dealer().Figure->GetNode().IsActiveInHierarchy(); }

  // From left to right.
  static std::array<std::string, 3> CardsOnTheTable() {
    return {Dealer().GetPileASpriteName(), Dealer().GetCardSpriteName(), Dealer().GetPileBSpriteName()};
  }

  static Keys LitSpots() {
    Keys lit;
    for (const auto& spot : The<CardBetBoard>().AllSpots()) {
      if (spot->IsHighlighted()) lit.insert(spot->Key());
    }
    return lit;
  }

  // The total, and what the chip says and looks like.
  static std::string Shown(const std::string& key) {
    const CardBetSpot& spot = Spot(key);
    // Without a chip only the total's text is returned, so a cleared spot reads as an empty
    // string.
    if (!spot.Badge) return spot.AmountText->Content;
    return fmt::format("{} {} {}", spot.AmountText->Content, spot.Badge->AmountText->Content,
                       spot.Badge->GetNode().Get<Image>()->Picture.Name());
  }

  // Through more than one blink.
  Keys SpotsThatLight() {
    Keys lit;
    // Winning spots blink, so a single frame may catch them dark. The union over a second's frames
    // holds each spot that was lit at some point.
    for (int frame = 0; frame < kFramesPerSecond; ++frame) {
      lit.merge(LitSpots());
      RunFrames();
    }
    return lit;
  }

  void BetOn(const std::string& key) {
    Click(Spot(key));
    ClickAndWait(*View().ConfirmButton);
  }
};

TEST_F(CardTableTest, MarksTheSpotsThatTheHousePaysForEveryCardAndSide) {
  const house::Game game = house::CardGame();
  const auto& spots = The<CardBetBoard>().Spots;
  ASSERT_EQ(spots.size(), 24u);
  // A marker that answers to no side must never light up.
  Node& unnamed = CardView().GetNode().AddChild("");
  // Its empty name equals the empty side in the loop below, the one case where comparing names
  // alone would switch it on.
  unnamed.SetActive(false);
  CardView().SideMarkers.emplace_back(unnamed);
  for (int card = 0; card < 52; ++card) {
    for (const std::string side : {"", "left", "right"}) {
      // Four cards in a row share a rank. Card 46 gives 46 / 4 + 1 = 12 and 46 % 4 = 2, the queen
      // of hearts.
      const house::Outcome outcome{.Value = std::to_string(card / 4 + 1), .Suit = {"SCHD"[card % 4]}, .Special = side};
      SCOPED_TRACE(outcome.Value + outcome.Suit + side);
      Keys paid;
      for (const auto& [key, spot] : spots) {
        // The expected set comes from the house's own payout on a lone stake of 100, so the
        // client's winners are held against the paying rules and not against a second list.
        if (house::ReturnOf(game, {{key}, 100}, outcome) > 0) paid.insert(key);
      }

      CardView().ShowWinners(The<CardRoundController>().GetWinningSpots(outcome.Value, outcome.Suit, side), side);
      EXPECT_EQ(LitSpots(), paid);
      EXPECT_EQ(FindNode("LeftMarker") != nullptr, paid.contains("LEFT"));
      EXPECT_EQ(FindNode("RightMarker") != nullptr, paid.contains("RIGHT"));
      EXPECT_FALSE(unnamed.IsActiveSelf());
    }
  }
}

TEST_F(CardTableTest, ASpotShowsItsTotalAndTheChipLastPutOnIt) {
  ChooseChip(25);
  for (int press = 0; press < 3; ++press) Click(Spot("R5"));
  // Three presses of 25 make the total, while the chip shows only the last one laid.
  EXPECT_EQ(Shown("R5"), "75 25 chip-blank-25");
  ChooseChip(10000);
  Click(Spot("R5"));
  EXPECT_EQ(Shown("R5"), "10075 10000 chip-blank-10000");

  // What an undo leaves, and what a rebet brings, shows the largest chip that it covers.
  Click(*View().UndoButton);
  // Undo takes back the 10000 alone. The remaining 75 shows a 50, the largest chip that fits in
  // it, although it was laid in 25s.
  EXPECT_EQ(Shown("R5"), "75 50 chip-blank-50");
  ClickAndWait(*View().ConfirmButton);
  EXPECT_EQ(Shown("R5"), "75 50 chip-blank-50");
  ASSERT_TRUE(RunThroughReveal());
  EXPECT_EQ(Shown("R5"), "");
  Click(*View().RebetButton);
  EXPECT_EQ(Shown("R5"), "75 50 chip-blank-50");

  EXPECT_TRUE(View().ClearButton->GetNode().IsActiveSelf());
  Click(*View().EraserButton);
  Click(Spot("R5"));
  // One press of the eraser removes the whole stake of the spot, and with nothing left on the
  // table the clear button goes too.
  EXPECT_THAT(Spot("R5").BadgeAnchor->Children(), IsEmpty());
  EXPECT_FALSE(View().ClearButton->GetNode().IsActiveSelf());
}

TEST_F(CardTableTest, AHeldSpotRepeatsUntilTheBalanceRunsOut) {
  ChooseChip(10000);
  // The press is not released, so it goes on adding chips: five of 10000 after one second, and ten
  // after three, where the balance stops it.
  Press(Spot("LOW").GetNode().WorldCenter());
  RunSeconds(1);
  EXPECT_EQ(ShownStakeTotal(), "50000");
  RunSeconds(2);
  EXPECT_EQ(ShownStakeTotal(), "100000");
  EXPECT_EQ(Message(), kInsufficientBalanceText);
  EXPECT_FALSE(FindNode(FlyToTargetEffect::kCopyName)) << "a refused chip does not fly";
}

TEST_F(CardTableTest, TheChosenChipFliesToTheSpotAndBlocksNoClick) {
  ChooseChip(500);
  Click(Spot("R1"));
  const Ref<Node> chip = FindNode(FlyToTargetEffect::kCopyName);
  ASSERT_TRUE(chip);
  EXPECT_EQ(chip->Get<Image>()->Picture.Name(), "chip-500");

  // The copy has reached the badge but still exists, so the next click has to pass through it. The
  // second 500 proves that it did.
  RunSeconds(0.35);
  const Vec2 badge = Spot("R1").Badge->GetNode().WorldCenter();
  EXPECT_NEAR(chip->WorldCenter().X, badge.X, 0.01);
  EXPECT_NEAR(chip->WorldCenter().Y, badge.Y, 0.01);
  Click(badge);
  EXPECT_EQ(ShownStakeTotal(), "1000");
  RunSeconds(0.2);
  // The reference turns false once the flying copy is destroyed.
  EXPECT_FALSE(chip);
}

TEST_F(CardTableTest, ARoundBuildsUpToTheDealAndLeavesItsCardsOnTheTable) {
  const CardGameAudio& audio = The<CardGameAudio>();
  const Image& bar = *CardView().TimerFill;
  EXPECT_FALSE(DealerIsThere());
  EXPECT_TRUE(FindNode("Crest"));
  BetOn("R1");
  EXPECT_TRUE(DealerIsThere());
  EXPECT_FALSE(FindNode("Crest"));

  RunToSecondOfRound("cards", 49.5);
  // At 49.5 seconds 10.5 remain, which the bar counts as 11 of 60. A second later it is at ten and
  // turns urgent.
  EXPECT_FLOAT_EQ(bar.FillAmount, 11.0f / 60);
  EXPECT_NE(bar.Tint, CardGameView::UrgentColour);
  EXPECT_EQ(TimesPlayed(audio.TickClip), 0);
  RunSeconds(1);
  EXPECT_EQ(bar.Tint, CardGameView::UrgentColour);
  RunSeconds(4);
  EXPECT_FALSE(Dealer().IsCycling);
  RunSeconds(1);
  EXPECT_TRUE(Dealer().IsCycling);
  EXPECT_EQ(Message(), kRevealingText);

  ASSERT_TRUE(RunThroughReveal());
  EXPECT_NE(bar.Tint, CardGameView::UrgentColour);
  // One tick for each of the last ten seconds.
  EXPECT_EQ(TimesPlayed(audio.TickClip), 10);
  EXPECT_EQ(TimesPlayed(audio.CycleClip), 1);
  EXPECT_EQ(TimesPlayed(audio.DealClip), 4);
  EXPECT_FALSE(DealerIsThere());
  EXPECT_TRUE(FindNode("Crest") && FindNode("DrawnCard") && FindNode("LeftPile") && FindNode("RightPile"));

  // The next stake sweeps the lost round away.
  EXPECT_EQ(SpotsThatLight(), kQueenOfHeartsWinners);
  Click(Spot("R2"));
  EXPECT_THAT(SpotsThatLight(), IsEmpty());
  EXPECT_FALSE(FindNode("LeftPile") || FindNode("RightPile"));
}

TEST_F(CardTableTest, AWinThatWaitsIsLaidOutAgainOnReturn) {
  BetOn("RIGHT");
  ASSERT_TRUE(RunThroughReveal());
  // Only later rounds end with this card. The win on 12-H stays uncollected while a full round
  // passes, so the newest result is no longer the winning one.
  House.TableOf("cards").EndRoundsWith({.Value = "3", .Suit = "C", .Cards = {"1-D"}});
  ClickAndWait(*View().BackButton);
  RunSeconds(60);
  OpenScene(kCardScene);

  // The history has moved on to 3-C, yet the lights, the stake and the cards below still belong to
  // the waiting win.
  EXPECT_THAT(The<CardHandView>().DescribeShownCards(), testing::EndsWith("12-H-3-C"));
  EXPECT_EQ(SpotsThatLight(), kQueenOfHeartsWinners);
  EXPECT_EQ(Shown("RIGHT"), "10 10 chip-blank-10");
  // A new cycle would be running by second 57, but the uncollected win keeps the dealer away and
  // its own cards in place.
  RunToSecondOfRound("cards", 57);
  EXPECT_FALSE(DealerIsThere());
  EXPECT_THAT(CardsOnTheTable(), ElementsAre("5-S", "12-H", "12-S"));
}

TEST_F(CardTableTest, AWinOlderThanTheHistoryShowsItsOwnCardWithoutPiles) {
  BetOn("RIGHT");
  ASSERT_TRUE(RunThroughReveal());
  House.TableOf("cards").EndRoundsWith({.Value = "3", .Suit = "C", .Cards = {"1-D"}});
  ClickAndWait(*View().BackButton);
  // Twenty-five rounds go by, enough to push the winning round out of the history. Its card is
  // still known from the win, but the pile cards are not.
  Stall(25 * 60);
  OpenScene(kCardScene);

  EXPECT_EQ(SpotsThatLight(), kQueenOfHeartsWinners);
  EXPECT_THAT(CardsOnTheTable(), ElementsAre("", "12-H", ""));
}

TEST_F(CardTableTest, AWinReportedLateKeepsItsWinnersLit) {
  // Holds the payout back for five seconds, so that it arrives after the reveal is over. The eight
  // seconds below leave room for it.
  Device.WebSockets.Intercept = [](SocketFrame& frame) {
    if (Contains(frame.Text, "round:payout")) frame.Seconds = 5;
  };
  BetOn("R12");
  ASSERT_TRUE(RunThroughReveal());
  RunSeconds(8);
  // The default stake of 10 on a single rank returns twelve times itself.
  EXPECT_EQ(ShownWin(), "120");
  EXPECT_EQ(SpotsThatLight(), kQueenOfHeartsWinners);
}

TEST_F(CardTableTest, AResultThatIsNoCardShowsNoCardAndMarksNothing) {
  // The suit and side are valid on their own, but with an unreadable value not even HEARTS or LEFT
  // may light.
  House.TableOf("cards").EndRoundsWith({.Value = "../joker", .Suit = "H", .Special = "left"});
  ASSERT_TRUE(RunThroughReveal());
  EXPECT_EQ(Dealer().GetCardSpriteName(), CardBackSprite().Name());
  EXPECT_THAT(SpotsThatLight(), IsEmpty());
  // The bad result keeps its place in the history as an empty entry after 12-H.
  EXPECT_THAT(The<CardHandView>().DescribeShownCards(), testing::EndsWith("12-H-"));
  EXPECT_FALSE(FindNode("NewestFrame"));
}

TEST_F(CardTableTest, ARoundStartThatNeverArrivesStartsNoSecondCycle) {
  // Zero copies drops the frame, so the client has to open the new round without being told.
  Device.WebSockets.Intercept = [](SocketFrame& frame) {
    if (Contains(frame.Text, "round:started")) frame.Copies = 0;
  };
  RunToSecondOfRound("cards", 55);
  RunToSecondOfRound("cards", 5);
  EXPECT_TRUE(Table().BetsOpen());
  EXPECT_EQ(Dealer().GetCardSpriteName(), "12-H");
  EXPECT_EQ(TimesPlayed(The<CardGameAudio>().CycleClip), 1);
  EXPECT_EQ(SpotsThatLight(), kQueenOfHeartsWinners);
}

}  // namespace
}  // namespace baize
