/*
 * Runs a bare dealer, without a table, through its deal and reads the sprites on its two piles.
 * Cards go to the piles in turn, each covering the one before, and laying piles out at once has to
 * give the same end state as dealing them.
 */
#include "tables/roulette_card/card/dealer/character_sprite_animator.h"

#include <gmock/gmock.h>

#include "tables/roulette_card/card/dealer/dealer_art.h"
#include "tests/support/app_fixture.h"

namespace baize {
namespace {

using Cards = CharacterSpriteAnimator::CardCodes;

class DealerTest : public EngineFixture {
 protected:
  DealerTest() {
    Node& node = dealer_.GetNode();
    for (Ref<Image>* image : {&dealer_.Figure, &dealer_.CardImage, &dealer_.PileA, &dealer_.PileB}) {
      *image = node.AddChild("Image").Add<Image>();
    }
    // The images and frames have to be in place before the first frame runs.
    dealer_.DealFrames = DealerDealSprites();
    RunFrames();
  }

  std::string Piles() const { return dealer_.GetPileASpriteName() + '|' + dealer_.GetPileBSpriteName(); }

  CharacterSpriteAnimator& dealer_ = Node::Create("Dealer").Add<CharacterSpriteAnimator>();
};

TEST_F(DealerTest, DealsToThePilesInTurnAtHalfASecondACard) {
  std::vector<std::string> landings;
  double done_after = 0;
  const double start = Time::Now();
  const auto on_card = [&] {
    // A negative horizontal scale mirrors the figure, which is how it turns to the left pile.
    landings.push_back(Piles() + (dealer_.Figure->GetNode().Scale.X < 0 ? " left" : " right"));
  };
  dealer_.SetTalking(true);
  dealer_.StartCardCycle();
  dealer_.PlayDeal("5", "H", {"3-C", "9-D", "5-S"}, on_card, [&] { done_after = Time::Now() - start; });
  dealer_.SetTalking(true);

  RunSeconds(1.9);
  // The third card returns to the first pile and covers 3-C. Three cards at half a second each end
  // the deal at 1.5.
  EXPECT_THAT(landings, testing::ElementsAre("3-C| left", "3-C|9-D right", "5-S|9-D left"));
  EXPECT_NEAR(done_after, 1.5, 0.02);
  EXPECT_EQ(dealer_.GetCardSpriteName(), "5-H");
  // Talk asked for before or during the deal must not outlast it: the figure stays at rest for a
  // full second.
  EXPECT_FALSE(RunUntil([&] { return dealer_.GetFigureSpriteName() != "dealer-rest"; }, 1)) << "he is still talking";
}

TEST_F(DealerTest, PilesLaidOutAtOnceAreThoseThatTheDealLeaves) {
  // With five cards the odd ones go to the first pile and the even ones to the second, leaving 5-S
  // and 4-S. A code without a drawing leaves its pile as it was.
  const std::pair<Cards, std::string> cases[] = {
      {{}, "|"},
      {{"1-S"}, "1-S|"},
      {{"1-S", "2-S"}, "1-S|2-S"},
      {{"1-S", "2-S", "3-S", "4-S", "5-S"}, "5-S|4-S"},
      {{"1-S", "joker"}, "1-S|"},
  };
  for (const auto& [cards, piles] : cases) {
    dealer_.PlayDeal("7", "D", cards, nullptr, nullptr);
    ASSERT_TRUE(RunUntil([&] { return !dealer_.IsDealing; }, 3));
    EXPECT_EQ(Piles(), piles);
    dealer_.HidePiles();
    dealer_.ShowPiles(cards);
    EXPECT_EQ(Piles(), piles);
  }
}

}  // namespace
}  // namespace baize
