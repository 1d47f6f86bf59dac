// What sets one game apart from the others: its pace, its spots and its draw.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "devserver/house/dice.h"
#include "devserver/house/money.h"

namespace baize::house {

// A game leaves empty the members that it has no use for.
struct Outcome {
  std::string Value;
  std::string Colour;
  std::string Suit;
  std::string Special;
  std::vector<std::string> Cards;

  bool operator==(const Outcome&) const = default;
};

using Keys = std::vector<std::string>;

// A place on the layout that takes a stake.
struct Spot {
  // What a winning stake returns, itself included, in tenths of the stake.
  int ReturnTenths = 0;
  // The most that one player may stake here in a round.
  std::optional<Cents> Limit;
  std::function<bool(const Outcome&)> WinsOn;
};

struct Game {
  std::string Key;
  std::int64_t PeriodMs = 0;
  // For the sum of a submission.
  Cents Minimum = 0;
  Outcome FixedOutcome;
  Outcome (*Draw)(Dice& dice) = nullptr;
  // Nothing when the keys name no spot.
  std::optional<Spot> (*FindSpot)(const Keys& keys) = nullptr;
};

Game RouletteGame();
Game DigitGame();
Game NumberGame();
Game CardGame();

}  // namespace baize::house
