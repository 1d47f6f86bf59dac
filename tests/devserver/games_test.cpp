/*
 * Tests the rules of the house's games: what a stake returns, which keys name a spot, how many
 * small spots roulette has, and what the draws produce. Most tests ask a Game directly through
 * FindSpot, Draw or ReturnOf, while the last one builds a whole House and reads its history. Tests
 * that draw use fixed seeds, so a failure can be repeated.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "devserver/house/house.h"

namespace baize::house {
namespace {

// The last number is included if the steps land on it: Numbers(2, 35, 3) gives the twelve numbers
// 2, 5, 8 and so on up to 35.
Keys Numbers(int first, int last, int step = 1) {
  Keys keys;
  for (int number = first; number <= last; number += step) keys.push_back(std::to_string(number));
  return keys;
}

// Serves both as the keys of the red bet and as the measure for the colours of drawn results.
const Keys kRed{"1", "3", "5", "7", "9", "12", "14", "16", "18", "19", "21", "23", "25", "27", "30", "32", "34", "36"};

TEST(HouseGamesTest, AStakeOfTenReturnsWhatTheTableOfReturnsSays) {
  const Game roulette = RouletteGame(), digits = DigitGame(), numbers = NumberGame(), cards = CardGame();
  const struct {
    // A reference to one of the games above, which must therefore outlive the table of cases.
    const Game& Rules;
    Keys SpotKeys;
    Outcome Result;
    // The whole sum paid back, stake included. In roulette it is 360 divided by the count of
    // numbers covered, such as 360 / 4 = 90, except that the bet on five returns 70 and not 72. In
    // the numbers game a key must match the end of the result: 47 wins on 047, but 04 does not.
    int Returned;
  } cases[] = {
      {roulette, {"17"}, {"17"}, 360},
      {roulette, {"0"}, {"00"}, 0},
      {roulette, {"20", "17"}, {"17"}, 180},
      {roulette, {"00", "2", "3"}, {"00"}, 120},
      {roulette, {"13", "14", "16", "17"}, {"17"}, 90},
      {roulette, {"0", "00", "1", "2", "3"}, {"3"}, 70},
      {roulette, Numbers(31, 36), {"36"}, 60},
      {roulette, Numbers(2, 35, 3), {"17"}, 30},
      {roulette, Numbers(13, 24), {"17"}, 30},
      {roulette, Numbers(19, 36), {"19"}, 20},
      {roulette, Numbers(2, 36, 2), {"0"}, 0},
      {roulette, kRed, {"19"}, 20},
      {digits, {"7"}, {"7"}, 90},
      {digits, {"0"}, {"7"}, 0},
      {numbers, {"7"}, {"047"}, 90},
      {numbers, {"47"}, {"047"}, 900},
      {numbers, {"047"}, {"047"}, 9000},
      {numbers, {"04"}, {"047"}, 0},
      {numbers, {"047"}, {"147"}, 0},
      {cards, {"R1"}, {"1"}, 120},
      {cards, {"R1"}, {"11"}, 0},
      {cards, {"LOW"}, {"6"}, 20},
      {cards, {"LOW"}, {"7"}, 0},
      {cards, {"SEVEN"}, {"7"}, 120},
      {cards, {"HIGH"}, {"7"}, 0},
      {cards, {"HIGH"}, {"8"}, 20},
      {cards, {"CLUBS"}, {.Suit = "C"}, 38},
      {cards, {"RED"}, {.Suit = "D"}, 19},
      {cards, {"BLACK"}, {.Suit = "H"}, 0},
      {cards, {"LEFT"}, {.Special = "left"}, 40},
      {cards, {"RIGHT"}, {}, 0},
  };
  for (const auto& test : cases) {
    EXPECT_EQ(ReturnOf(test.Rules, {test.SpotKeys, Whole(10)}, test.Result), Whole(test.Returned))
        << test.Rules.Key << testing::PrintToString(test.SpotKeys) << " on " << test.Result.Value;
  }
}

// Several refused roulette keys look plausible. 3 and 4 are consecutive but lie in different rows
// of three, and 4 to 15 are twelve numbers that straddle two dozens.
TEST(HouseGamesTest, KeysThatNameNoSpotAreRefused) {
  const std::pair<Game, std::vector<Keys>> cases[] = {
      {RouletteGame(),
       {{}, {"37"}, {"07"}, {"5", "5"}, {"3", "4"}, {"0", "3"}, Numbers(2, 4), {"3", "4", "6", "7"}, Numbers(4, 15)}},
      {DigitGame(), {{}, {""}, {"10"}, {"x"}, {"1", "2"}}},
      {NumberGame(), {{"1000"}, {"-1"}, {"1", "2"}}},
      {CardGame(), {{"R0"}, {"R14"}, {"red"}, {"RED", "BLACK"}}},
  };
  for (const auto& [game, refused] : cases) {
    for (const Keys& keys : refused) EXPECT_FALSE(game.FindSpot(keys)) << game.Key << testing::PrintToString(keys);
  }
}

TEST(HouseGamesTest, RouletteHasAsManySmallSpotsAsARealLayout) {
  const Game roulette = RouletteGame();
  Keys pockets = Numbers(0, 36);
  pockets.push_back("00");
  std::map<std::size_t, int> spots_by_size;
  // Tries every set of up to four pockets once, by only ever adding pockets further along the
  // list. The lambda takes itself as an argument because it cannot call itself by name.
  const auto try_all = [&](const auto& self, Keys& keys, std::size_t from) -> void {
    if (roulette.FindSpot(keys)) ++spots_by_size[keys.size()];
    for (std::size_t next = from; keys.size() < 4 && next < pockets.size(); ++next) {
      keys.push_back(pockets[next]);
      self(self, keys, next + 1);
      // Restores the keys for the next candidate, since all levels share one list.
      keys.pop_back();
    }
  };
  Keys keys;
  try_all(try_all, keys, 0);
  // The grid has 12 rows of 3. That gives 12 * 2 + 11 * 3 = 57 pairs, 12 rows and 11 * 2 = 22
  // squares. The added 5 and 3 are the spots that touch a zero.
  EXPECT_EQ(spots_by_size, (std::map<std::size_t, int>{{1, 38}, {2, 57 + 5}, {3, 12 + 3}, {4, 22}}));
}

TEST(HouseGamesTest, DrawsReachEveryResultAndEachHasItsStraightSpot) {
  Dice dice(1);
  for (const auto& [game, results] : {std::pair{RouletteGame(), 38}, {DigitGame(), 10}, {NumberGame(), 1000}}) {
    std::map<std::string, std::string> colours;
    // With twenty draws per result, an even draw leaves out a given one with a chance of about two
    // in a billion.
    for (int draw = 0; draw < 20 * results; ++draw) {
      const Outcome outcome = game.Draw(dice);
      colours[outcome.Value] = outcome.Colour;
    }
    EXPECT_EQ(std::ssize(colours), results) << game.Key;
    for (const auto& [value, colour] : colours) {
      EXPECT_TRUE(game.FindSpot({value})) << value;
      if (game.Key != "roulette") continue;
      // A leading zero marks 0 and 00 here. That holds for roulette only, as the numbers game has
      // results such as 047, so the check on the game must come first.
      EXPECT_EQ(colour, value[0] == '0' ? "green" : std::ranges::count(kRed, value) ? "red" : "black") << value;
    }
  }
}

TEST(HouseGamesTest, CardsComeFromOneDeckAndStopAtTheFirstMatch) {
  Dice dice(1);
  std::set<std::string> drawn, sides;
  for (int draw = 0; draw < 1000; ++draw) {
    const Outcome outcome = CardGame().Draw(dice);
    const auto& cards = outcome.Cards;
    std::set<std::string> seen(cards.begin(), cards.end());
    seen.insert(outcome.Value + "-" + outcome.Suit);
    // The set is one larger than the row of cards only if no card occurs twice and the outcome's
    // own card is not among them.
    ASSERT_EQ(seen.size(), cards.size() + 1);

    // The dash keeps the value 1 from matching a card of value 10 or 11.
    const auto match = std::ranges::find_if(cards, [&](auto& card) { return card.starts_with(outcome.Value + "-"); });
    const bool matched = match != cards.end();
    // The first match must also be the last card dealt; without a match there are exactly eight.
    ASSERT_EQ(std::ssize(cards), matched ? match - cards.begin() + 1 : 8);
    // The sides take turns, beginning with the left, so a match on the third card belongs to the
    // left.
    ASSERT_EQ(outcome.Special, !matched ? "" : cards.size() % 2 == 1 ? "left" : "right");
    drawn.insert(outcome.Value + outcome.Suit);
    sides.insert(outcome.Special);
  }
  EXPECT_EQ(drawn.size(), 52u);
  EXPECT_EQ(sides.size(), 3u);
}

TEST(HouseGamesTest, ASeedReplaysItsOutcomes) {
  const auto results_of = [](std::uint64_t seed) {
    // The clock stands still, so the seed is the only thing that differs between two houses.
    House house([] { return 1'800'000'000'000; }, {Outcomes::Random, seed});
    std::vector<Outcome> results;
    for (const PastRound& round : house.TableOf("numbers").History()) results.push_back(round.Result);
    return results;
  };
  EXPECT_EQ(results_of(5), results_of(5));
  // This also rules out empty histories, which would be equal for any two seeds.
  EXPECT_NE(results_of(5), results_of(6));
}

}  // namespace
}  // namespace baize::house
