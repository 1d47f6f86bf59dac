// One card is drawn; then cards go to the left and the right pile in turn until one has the drawn rank.
#include <algorithm>
#include <array>
#include <map>
#include <numeric>

#include "devserver/house/games/game.h"

namespace baize::house {
namespace {

constexpr int kRanks = 13;
constexpr std::array kSuits{"S", "C", "H", "D"};
constexpr int kMostDealt = 8;

// Wins when that member of the outcome is one of the texts.
Spot On(std::string Outcome::*member, std::vector<std::string> texts, int return_tenths) {
  // A return of 38 tenths gives back 38 on a stake of 10. The limit stays empty.
  return {.ReturnTenths = return_tenths,
          .WinsOn = [member, texts](const Outcome& outcome) { return std::ranges::count(texts, outcome.*member) > 0; }};
}

std::map<std::string, Spot> AllSpots() {
  std::map<std::string, Spot> spots{
      {"LOW", On(&Outcome::Value, {"1", "2", "3", "4", "5", "6"}, 20)},
      {"SEVEN", On(&Outcome::Value, {"7"}, 120)},
      {"HIGH", On(&Outcome::Value, {"8", "9", "10", "11", "12", "13"}, 20)},
      {"SPADES", On(&Outcome::Suit, {"S"}, 38)},
      {"CLUBS", On(&Outcome::Suit, {"C"}, 38)},
      {"HEARTS", On(&Outcome::Suit, {"H"}, 38)},
      {"DIAMONDS", On(&Outcome::Suit, {"D"}, 38)},
      {"RED", On(&Outcome::Suit, {"H", "D"}, 19)},
      {"BLACK", On(&Outcome::Suit, {"S", "C"}, 19)},
      {"LEFT", On(&Outcome::Special, {"left"}, 40)},
      {"RIGHT", On(&Outcome::Special, {"right"}, 40)},
  };
  for (int rank = 1; rank <= kRanks; ++rank) {
    const std::string value = std::to_string(rank);
    // R7 and SEVEN win on the same draws and return the same.
    spots["R" + value] = On(&Outcome::Value, {value}, 120);
  }
  return spots;
}

std::optional<Spot> FindSpot(const Keys& keys) {
  // Built at the first call and kept for the later ones; callers get a copy of the spot.
  static const std::map<std::string, Spot> kSpots = AllSpots();
  if (keys.size() != 1 || !kSpots.contains(keys[0])) return std::nullopt;
  return kSpots.at(keys[0]);
}

struct Card {
  std::string Rank;
  std::string Suit;
};

// The card leaves the deck, so it cannot come up twice in a round. The deck must hold at least one
// card, since Below divides by its size.
Card TakeCard(std::vector<int>& deck, Dice& dice) {
  const auto place = deck.begin() + dice.Below(static_cast<int>(deck.size()));
  const int card = *place;
  deck.erase(place);
  // Each suit takes 13 numbers in a row: card 37 has the rank 37 % 13 + 1 = 12 and the suit at 37
  // / 13 = 2, which is H.
  return {std::to_string(card % kRanks + 1), kSuits[card / kRanks]};
}

// The drawn card is out of the deck, so three others can match its rank. If none of them is among
// the eight dealt, Special stays empty and neither LEFT nor RIGHT wins.
Outcome Deal(Dice& dice) {
  std::vector<int> deck(kRanks * kSuits.size());
  std::iota(deck.begin(), deck.end(), 0);

  const Card drawn = TakeCard(deck, dice);
  Outcome outcome{.Value = drawn.Rank, .Suit = drawn.Suit};
  for (int dealt = 0; dealt < kMostDealt && outcome.Special.empty(); ++dealt) {
    const Card card = TakeCard(deck, dice);
    outcome.Cards.push_back(card.Rank + "-" + card.Suit);
    // The count starts at 0, so the first card goes left and the second right. A match also ends
    // the loop.
    if (card.Rank == drawn.Rank) outcome.Special = dealt % 2 == 0 ? "left" : "right";
  }
  return outcome;
}

}  // namespace

// The fixed outcome keeps to the rules of Deal: 12-S is the first card of rank 12, and as the
// fourth card it goes right.
Game CardGame() {
  return {.Key = "cards",
          .PeriodMs = 60'000,
          .Minimum = Whole(10),
          .FixedOutcome = {.Value = "12", .Suit = "H", .Special = "right", .Cards = {"3-C", "9-D", "5-S", "12-S"}},
          .Draw = Deal,
          .FindSpot = FindSpot};
}

}  // namespace baize::house
