/*
 * Checks the geometry of the betting layout: which numbers a spot covers, where it lies, and which
 * chip a click takes. Spots are matched against the house's own list of bets and sent to the
 * server, then found again after the scene is reopened. Pointer tests move in fractions of a cell,
 * because bets on several numbers lie on the borders between boxes.
 */
#include <gmock/gmock.h>

#include <map>

#include "tables/roulette_card/roulette/layout_geometry.h"
#include "tests/tables/roulette_card/roulette/roulette_fixture.h"

namespace baize {
namespace {

using RouletteLayoutTest = RouletteFixture;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(RouletteLayoutTest, EveryBetOfTheGameTakesAChipAndTheServerAcceptsThemAll) {
  // Opens the layout beforehand. Otherwise the first stake would set it moving under the clicks
  // that follow.
  ClickAndWait(*Focus().CollapseButton, 0.6);
  std::map<std::size_t, int> spots_by_size;
  for (RouletteBetSpot* spot : The<RouletteGameView>().GetSpots()) {
    ++spots_by_size[spot->Keys.size()];
    EXPECT_TRUE(house::RouletteGame().FindSpot(spot->Keys)) << spot->Key();
    Click(*spot);
    EXPECT_EQ(spot->Amount, 1) << spot->Key();
  }
  // Bets by how many numbers they cover. The counts add up to 161, and with a chip of 1 on each
  // that is what the balance loses below.
  const std::map<std::size_t, int> expected{{1, 38}, {2, 62}, {3, 15}, {4, 22}, {5, 1}, {6, 11}, {12, 6}, {18, 6}};
  EXPECT_EQ(spots_by_size, expected);

  Confirm();
  EXPECT_EQ(ServerBalance(kDemoPhone), 100000 - 161);
  // What the server lists finds its way back to the very spots.
  OpenScene(kRouletteScene);
  for (const RouletteBetSpot* spot : The<RouletteGameView>().GetSpots()) {
    ASSERT_TRUE(spot->Badge) << spot->Key();
    EXPECT_EQ(spot->Badge->AmountText->Content, "1") << spot->Key();
  }
}

TEST_F(RouletteLayoutTest, AnOutsideBoxCoversWhatItsCaptionSays) {
  const std::map<std::string, std::string> beginnings{
      {"1st 12", "1-2-3-"},     {"2nd 12", "13-14-15-"},  {"3rd 12", "25-26-27-"},
      {"1–18", "1-2-3-"},       {"19–36", "19-20-21-"},   {"Even", "2-4-6-8-10-12-"},
      {"Odd", "1-3-5-7-9-11-"}, {"Red", "1-3-5-7-9-12-"}, {"Black", "2-4-6-8-10-11-"}};
  int seen = 0;
  for (const RouletteBetSpot* spot : The<RouletteGameView>().GetSpots()) {
    if (spot->Keys.size() < 12) continue;
    const auto expected = beginnings.find(spot->Caption->Get<Text>()->Content);
    if (expected == beginnings.end()) {
      // A column's box stands at the end of its numbers.
      EXPECT_EQ(spot->GetNode().WorldCenter().Y, Spot(spot->Keys.back()).GetNode().WorldCenter().Y);
    } else {
      ++seen;
      EXPECT_THAT(spot->Key(), testing::StartsWith(expected->second));
    }
  }
  // Three dozens and six even-money boxes. Without this count a wrong caption could slip through
  // as a column.
  EXPECT_EQ(seen, 9);
}

TEST_F(RouletteLayoutTest, ThePointerLightsTheNumbersThatAPressThereWouldCover) {
  const auto lit_at = [this](std::string_view number, Vec2 cells_away) {
    // Half a cell is the border. From 17, a step right reaches 20 and a step up reaches 18, so the
    // corner covers 17, 18, 20 and 21.
    MovePointer(Spot(number).GetNode().WorldCenter() + cells_away * kPocketCellSize);
    return LitNumbers();
  };
  EXPECT_THAT(lit_at("17", {}), ElementsAre("17"));
  EXPECT_THAT(lit_at("17", {0.5f, 0}), ElementsAre("17", "20"));
  EXPECT_THAT(lit_at("17", {0.5f, 0.5f}), ElementsAre("17", "18", "20", "21"));
  EXPECT_THAT(lit_at("16", {0, -0.5f}), ElementsAre("16", "17", "18"));
  EXPECT_THAT(lit_at("34", {-0.5f, -0.5f}), ElementsAre("31", "32", "33", "34", "35", "36"));
  EXPECT_THAT(lit_at("2", {-0.5f, 0}), ElementsAre("00", "0", "2"));
  // A quarter cell higher on the same border, the zero drops out and only 00 and 2 remain.
  EXPECT_THAT(lit_at("2", {-0.5f, 0.25f}), ElementsAre("00", "2"));
  EXPECT_THAT(lit_at("1", {-0.5f, -0.5f}), ElementsAre("00", "0", "1", "2", "3"));
  EXPECT_THAT(lit_at("3", {0, 0.6f}), IsEmpty());

  // A number left lit through the spin would pass for the winner.
  lit_at("5", {});
  ASSERT_TRUE(RunUntilPhase(RoundPhase::Closed));
  // The pointer has not moved since it lit 5, so the close itself must put the light out.
  EXPECT_THAT(LitNumbers(), IsEmpty());
  EXPECT_THAT(lit_at("8", {}), IsEmpty());
}

TEST_F(RouletteLayoutTest, TheEraserTakesTheChipThatItIsPointedAt) {
  Stake("0");
  Stake("0-2");
  Click(*View().EraserButton);
  // The chip lies on the border of the zero's box, whose own stake must survive the click.
  Click(*Spot("0-2").Badge);
  EXPECT_FALSE(Spot("0-2").Badge);
  EXPECT_EQ(Spot("0").Amount, 1);
}

}  // namespace
}  // namespace baize
