// The two games in which the player guesses how the drawn number ends.
#include <fmt/core.h>

#include <array>

#include "devserver/house/digits.h"
#include "devserver/house/games/game.h"

namespace baize::house {
namespace {

// By the number of digits, from one.
constexpr std::array kReturnTenths{90, 900, 9000};
// The length of this list is also the most digits that FindNumber accepts.
constexpr std::array kNumberLimits{Whole(5000), Whole(1000), Whole(100)};

// AllDigits turns down an empty key, so the index below cannot fall under 0. The caller keeps
// most_digits within the three entries of kReturnTenths.
std::optional<Spot> FindEnding(const Keys& keys, std::size_t most_digits) {
  if (keys.size() != 1 || !AllDigits(keys[0]) || keys[0].size() > most_digits) return std::nullopt;
  return Spot{.ReturnTenths = kReturnTenths[keys[0].size() - 1],
              .WinsOn = [ending = keys[0]](const Outcome& outcome) { return outcome.Value.ends_with(ending); }};
}

std::optional<Spot> FindDigit(const Keys& keys) { return FindEnding(keys, 1); }

// The key 47 has two digits, so it takes the entries at index 1: a return of 900 tenths, or 90
// times the stake, and a limit of Whole(1000).
std::optional<Spot> FindNumber(const Keys& keys) {
  std::optional<Spot> spot = FindEnding(keys, kNumberLimits.size());
  if (spot) spot->Limit = kNumberLimits[keys[0].size() - 1];
  return spot;
}

Outcome DrawDigit(Dice& dice) { return {.Value = std::to_string(dice.Below(10))}; }

// The zeros in front matter, as endings are compared as text: 7 becomes 007, on which 7, 07 and
// 007 all win.
Outcome DrawNumber(Dice& dice) { return {.Value = fmt::format("{:03}", dice.Below(1000))}; }

}  // namespace

Game DigitGame() {
  return {.Key = "digits",
          .PeriodMs = 60'000,
          .Minimum = Whole(5),
          .FixedOutcome = {.Value = "7"},
          .Draw = DrawDigit,
          .FindSpot = FindDigit};
}

// On the fixed outcome the keys 7, 47 and 147 win.
Game NumberGame() {
  return {.Key = "numbers",
          .PeriodMs = 90'000,
          .Minimum = Whole(1),
          .FixedOutcome = {.Value = "147"},
          .Draw = DrawNumber,
          .FindSpot = FindNumber};
}

}  // namespace baize::house
