/*
 * Defines the four cases and finds them again by game key. MakeTestCases fills the director's
 * list, and the four accessors return references into that list, so they need a running director.
 */
#include "runner/test_cases.h"

#include <algorithm>

#include "runner/ui_test_director.h"
#include "screens/lobby/lobby_names.h"
#include "session/scene_names.h"
#include "session/wire.h"

namespace baize::runner {
namespace {

// The key must be one that MakeTestCases lists, because the result of the search is dereferenced
// as it is.
const GameTestCase& CaseOf(std::string_view game_key) {
  return *std::ranges::find(UiTestDirector::Current().TestCases, game_key, &GameTestCase::GameKey);
}

}  // namespace

// The inner braces make a list that holds this single key.
BetEntry MakeBetEntry(std::string key, double amount) { return {{std::move(key)}, amount}; }

// The last number is the whole amount to collect: 10 on roulette's 17 gives 360, which is 36 times
// the stake.
std::vector<GameTestCase> MakeTestCases() {
  return {
      {kRouletteGameKey, kRouletteEntryKey, kRouletteTileName, kRouletteScene, {MakeBetEntry("17", 10)}, 360},
      {kDigitsGameKey, kDigitEntryKey, kDigitTileName, kDigitScene, {MakeBetEntry("7", 10)}, 90},
      {kNumbersGameKey, kNumberEntryKey, kNumberTileName, kNumberScene, {MakeBetEntry("147", 1)}, 900},
      {kCardsGameKey, kCardEntryKey, kCardTileName, kCardScene, {MakeBetEntry("R12", 10)}, 120},
  };
}

const GameTestCase& RouletteCase() { return CaseOf(kRouletteGameKey); }
const GameTestCase& DigitCase() { return CaseOf(kDigitsGameKey); }
const GameTestCase& NumberCase() { return CaseOf(kNumbersGameKey); }
const GameTestCase& CardCase() { return CaseOf(kCardsGameKey); }

}  // namespace baize::runner
