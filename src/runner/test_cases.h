// The four tables as the scenarios know them, each with a stake that wins against the server's fixed outcomes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "session/records.h"

namespace baize::runner {

struct GameTestCase {
  std::string_view GameKey;
  // Names the table in the log.
  std::string_view Label;
  std::string_view TileName;
  std::string_view SceneName;
  std::vector<BetEntry> Bets;
  double ExpectedWin = 0;
};

BetEntry MakeBetEntry(std::string key, double amount);

// Roulette, digits, numbers, cards.
std::vector<GameTestCase> MakeTestCases();

// The running director's cases. They last as long as the run, so routines may take them by reference.
const GameTestCase& RouletteCase();
const GameTestCase& DigitCase();
const GameTestCase& NumberCase();
const GameTestCase& CardCase();

}  // namespace baize::runner
