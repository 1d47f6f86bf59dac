// Roulette with a double zero. The layout has twelve rows of three numbers below the two zeros.
#include <algorithm>
#include <set>

#include "devserver/house/games/game.h"

namespace baize::house {
namespace {

using Pockets = std::set<std::string>;

constexpr int kHighestNumber = 36;
constexpr Cents kSpotLimit = Whole(5000);

// Odd numbers are red from 1 to 10 and from 19 to 28, and even ones elsewhere.
bool IsRed(int number) { return (number % 2 == 1) == (number <= 10 || (number >= 19 && number <= 28)); }

// The numbers of a rectangle on the layout, given its lowest.
Pockets Block(int first, int rows, int columns) {
  Pockets pockets;
  for (int row = 0; row < rows; ++row) {
    // A step down the layout adds 3 and a step to the right adds 1, so Block(5, 2, 2) gives 5, 6,
    // 8 and 9. The caller must keep the block inside the layout, since nothing is clipped here.
    for (int column = 0; column < columns; ++column) pockets.insert(std::to_string(first + 3 * row + column));
  }
  return pockets;
}

// Takes each number as the lowest of its blocks, up to two rows by three columns, which gives
// spots of 1, 2, 3, 4 and 6 numbers.
void AddInsideSpots(std::set<Pockets>& spots) {
  for (int first = 1; first <= kHighestNumber; ++first) {
    // From 31 there are 5 / 3 + 1 = 2 rows left, and from 34 there is 2 / 3 + 1 = 1, so no block
    // runs past 36.
    const int rows_left = (kHighestNumber - first) / 3 + 1;
    // Keeps a block from wrapping into the next row: 1 leaves three columns, 2 leaves two and 3
    // leaves one.
    const int columns_left = 3 - (first - 1) % 3;
    for (int rows = 1; rows <= std::min(2, rows_left); ++rows) {
      for (int columns = 1; columns <= columns_left; ++columns) spots.insert(Block(first, rows, columns));
    }
  }
}

void AddOutsideSpots(std::set<Pockets>& spots) {
  for (const int first : {1, 2, 3}) spots.insert(Block(first, 12, 1));
  for (const int first : {1, 13, 25}) spots.insert(Block(first, 4, 3));
  for (const int first : {1, 19}) spots.insert(Block(first, 6, 3));

  Pockets red, black, odd, even;
  for (int number = 1; number <= kHighestNumber; ++number) {
    (IsRed(number) ? red : black).insert(std::to_string(number));
    (number % 2 == 1 ? odd : even).insert(std::to_string(number));
  }
  // These four hold 18 numbers each, so FindSpot makes them return twice the stake.
  spots.insert({red, black, odd, even});
}

std::set<Pockets> AllSpots() {
  // Spots that touch a zero do not fit the grid that Block computes, so they are listed by hand.
  std::set<Pockets> spots{Pockets{"0"},
                          Pockets{"00"},
                          Pockets{"0", "00"},
                          Pockets{"0", "1"},
                          Pockets{"0", "2"},
                          Pockets{"00", "2"},
                          Pockets{"00", "3"},
                          Pockets{"0", "1", "2"},
                          Pockets{"0", "00", "2"},
                          Pockets{"00", "2", "3"},
                          Pockets{"0", "00", "1", "2", "3"}};
  AddInsideSpots(spots);
  AddOutsideSpots(spots);
  return spots;
}

std::optional<Spot> FindSpot(const Keys& keys) {
  static const std::set<Pockets> kSpots = AllSpots();
  const Pockets pockets(keys.begin(), keys.end());
  // A repeated key shrinks the set and is refused here. So is an empty list, which would otherwise
  // divide by zero below.
  if (pockets.size() != keys.size() || !kSpots.contains(pockets)) return std::nullopt;
  // The division is exact, except that it takes the five-pocket spot down to 7.
  const int returns = kHighestNumber / static_cast<int>(pockets.size());
  // A single number returns 36 times its stake, as 360 tenths. The closure owns a copy of the
  // pockets because it outlives this call.
  return Spot{returns * 10, kSpotLimit, [pockets](const Outcome& outcome) { return pockets.contains(outcome.Value); }};
}

Outcome Spin(Dice& dice) {
  // Shifting down by one makes room for two green pockets: 0 is the single zero and -1 the double
  // one.
  const int number = dice.Below(kHighestNumber + 2) - 1;
  if (number < 1) return {.Value = number == 0 ? "0" : "00", .Colour = "green"};
  return {.Value = std::to_string(number), .Colour = IsRed(number) ? "red" : "black"};
}

}  // namespace

Game RouletteGame() {
  return {.Key = "roulette",
          .PeriodMs = 60'000,
          .FixedOutcome = {.Value = "17", .Colour = "black"},
          .Draw = Spin,
          .FindSpot = FindSpot};
}

}  // namespace baize::house
