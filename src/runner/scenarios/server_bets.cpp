/*
 * Stakes on the tables through the server's API and then checks on the screens that each table
 * shows and pays its own win. The scenario collects what was left from before, stakes on all
 * tables at once, visits each for its win, leaves each just before a result, and last keeps two
 * tables' wins apart. Stakes go through PlaceBetsViaApiRoutine, and the round number it hands back
 * is what later waits use to know that the server has played. The amounts compared come from
 * ExpectedWin in the test cases, so each part has to collect what it won before the next begins.
 */
#include "runner/scenarios/server_bets.h"

#include <algorithm>
#include <map>
#include <optional>

#include "runner/checks/checks.h"
#include "runner/checks/waits.h"
#include "runner/navigation.h"
#include "runner/output.h"
#include "runner/probes/object_probes.h"
#include "runner/probes/server_probes.h"
#include "runner/probes/view_probes.h"
#include "runner/table_steps.h"
#include "runner/ui_test_director.h"
#include "session/api_client.h"
#include "tables/common/table_texts.h"

namespace baize::runner {
namespace {

using Round = std::optional<std::int64_t>;

constexpr std::int64_t kLeastBettingMs = 15'000;
// From a round's close to just after its end.
constexpr std::int64_t kCloseToNextRoundMs = 11'000;

const std::vector<GameTestCase>& Tables() { return UiTestDirector::Current().TestCases; }

// Not by the tables' own formatter, whose faults would then be on both sides of the comparison.
std::string ExpectedWinText(const GameTestCase& table) { return fmt::format("{}", table.ExpectedWin); }

// With the cases as they stand this is 360 + 90 + 900 + 120 = 1470, the amount a table would show
// if it mixed up the wins of all.
double TotalExpectedWin() {
  double total = 0;
  for (const GameTestCase& table : Tables()) total += table.ExpectedWin;
  return total;
}

// The whole text must match, so a sum over several tables does not pass as this table's win.
bool OffersExpectedWin(const GameTestCase& table) {
  return IsViewCollectEnabled() && GetViewText() == ExpectedWinText(table);
}

void CheckWinIsOffered(const GameTestCase& table) {
  CheckTable(OffersExpectedWin(table), fmt::format("{}: {} can be collected", table.Label, ExpectedWinText(table)));
}

// Expects a request that has ended. It can come here without an error too, when the reply lacks
// what the caller needs, such as a state without a round.
template <typename Reply>
void LogRequestFailure(const GameTestCase& table, std::string_view what, const Task<Reply>& request) {
  LogFail("{}: {} failed: {}", table.Label, what, request.Error() ? request.Error()->what() : "the reply was empty");
}

// Turns the callback into a return value. The result stays empty when the placement failed, which
// has been logged by then. The callback may write to the local because this routine waits until
// the placement has ended.
RoutineOf<Round> PlaceRoutine(const GameTestCase& table) {
  Round round;
  co_await PlaceBetsViaApiRoutine(table, [&round](std::int64_t number) { round = number; });
  co_return round;
}

// The replies are not looked at, so a table with nothing to collect is no failure here.
Routine ClearOldWinningsRoutine() {
  for (const GameTestCase& table : Tables()) {
    const auto collected = ApiClient::Post<CollectResponse>(CollectPath(GameIdOf(table)));
    co_await collected;
  }
  Log("Asked every table for winnings from before");
}

// The placements run side by side and write into the local map by reference, so this routine must
// not end before all of them have.
Routine PlayAllTablesAtOnceRoutine() {
  std::map<std::string_view, std::int64_t> rounds;
  std::vector<RoutineHandle> placements;
  for (const GameTestCase& table : Tables()) {
    const auto note = [&rounds, &table](std::int64_t round) { rounds[table.GameKey] = round; };
    placements.push_back(UiTestDirector::Current().StartRoutine(PlaceBetsViaApiRoutine(table, note)));
  }
  // A handle tests false once its routine has ended. The order of waiting does not matter, since a
  // placement that ended earlier lets its wait pass.
  for (const RoutineHandle& placement : placements) co_await Until([&placement] { return !placement; });
  Log("Staked on {} tables at once", rounds.size());

  for (const GameTestCase& table : Tables()) {
    // A failed placement left no entry. The test for the key comes first because operator[] would
    // add round 0 and the wait would then be for that.
    if (rounds.contains(table.GameKey)) co_await WaitRoundListedOnServerRoutine(rounds[table.GameKey], table);
  }
  Log("The server has played those rounds");
  Log("Each table must now show its own win, and not the {} of all four", TotalExpectedWin());
}

// The highlight is checked on both sides of the click: it must change while the win waits, and
// hold the inactive marker afterwards. Ends at the table, so the next EnterGameRoutine starts from
// there and not from the lobby.
Routine CollectWaitingWinRoutine(const GameTestCase& table) {
  const std::string highlight = fmt::format("{}: the collect highlight", table.Label);
  co_await EnterGameRoutine(table);
  Capture(fmt::format("server {} waiting", table.GameKey));
  Log("{}: {}", table.Label, GetViewStatusLine());
  Check(GetViewText() == ExpectedWinText(table),
        fmt::format("{}: the win is its own {} of the {} in all", table.Label, table.ExpectedWin, TotalExpectedWin()),
        GetViewText());
  CheckTable(IsViewCollectEnabled(), fmt::format("{}: the collect button is on", table.Label));
  co_await CheckChangesRoutine(highlight, GetCollectHighlightState, Expect::Changing);
  co_await ClickItemRoutine(table);
  co_await CheckStaysRoutine(highlight + " after collecting", GetCollectHighlightState, kInactiveMarker);
}

Routine MissTheResultRoutine(const GameTestCase& table) {
  co_await PlaceRoutine(table);
  co_await EnterGameRoutine(table);
  // Takes 2 or 1 but not 0, because the table has to be left while its countdown is still running.
  co_await Until([] { return GetViewTimerSeconds() == 1 || GetViewTimerSeconds() == 2; }, 150);
  Log("{}: leaving at {}", table.Label, GetViewTimerText());
  co_await ReturnToLobbyRoutine();
  // Longer than what was left on the countdown, so that the round closes while the player is in
  // the lobby.
  co_await Seconds(3);

  co_await EnterGameRoutine(table);
  co_await Until([&table] { return OffersExpectedWin(table); }, 40);
  Capture(fmt::format("server {} missed result", table.GameKey));
  CheckWinIsOffered(table);
  const int before = GetViewTimerSeconds();
  // The readings are whole seconds, so a running countdown drops by 2 or 3 in this time, as from
  // 20 to 18 or 17.
  co_await Seconds(2.2);
  CheckTable(GetViewTimerSeconds() < before, fmt::format("{}: the countdown runs on from {}", table.Label, before));
  co_await ClickItemRoutine(table);
}

// Leaves the digit win uncollected on purpose, as KeepWinsApartRoutine needs it. The server must
// have played the round before the table is entered.
Routine LeaveDigitWinWaitingRoutine() {
  const Round round = co_await PlaceRoutine(DigitCase());
  if (round) co_await WaitRoundListedOnServerRoutine(*round, DigitCase());
  co_await EnterGameRoutine(DigitCase());
  co_await Until([] { return PhaseStartsWith(kCollectFirstPrefix); }, 75);
  // The check after this pause is what shows the standstill: a table that moved on in the meantime
  // would have another phase or a timer above 0.
  co_await Seconds(3);
  Capture("server collect first");
  CheckTable(PhaseStartsWith(kCollectFirstPrefix) && GetViewTimerSeconds() == 0,
             "the digit table stands still until its win is collected");
  co_await ReturnToLobbyRoutine();
}

Routine KeepWinsApartRoutine() {
  co_await LeaveDigitWinWaitingRoutine();
  // Has to come while the digit win still waits. A round number comes back only if the server took
  // the stake.
  const Round round = co_await PlaceRoutine(RouletteCase());
  Check(round.has_value(), "a win waiting at one table does not block a stake at another");

  co_await EnterGameRoutine(DigitCase());
  co_await ClickItemRoutine(DigitCase());
  co_await Seconds(3);
  CheckTable(GetViewTimerSeconds() >= 1, "the digit countdown runs again after collecting");
  co_await ReturnToLobbyRoutine();
  // Without a roulette round there is nothing to wait for. The return comes only here so that the
  // digit win is collected in either case.
  if (!round) co_return;

  co_await WaitRoundListedOnServerRoutine(*round, RouletteCase());
  co_await EnterGameRoutine(RouletteCase());
  CheckWinIsOffered(RouletteCase());
  co_await ClickItemRoutine(RouletteCase());
  co_await ReturnToLobbyRoutine();
}

}  // namespace

// Reads the state again and again until a round has enough time left, then stakes once. On failure
// it logs and ends without the callback. The table is held by reference across the waits, so it
// must outlive the routine.
Routine PlaceBetsViaApiRoutine(const GameTestCase& table, std::function<void(std::int64_t round)> placed) {
  RoundInfo round;
  std::int64_t left_ms = 0;
  while (true) {
    const Task<GameState> state = FetchGameState(table);
    co_await state;
    if (!state.Result() || !state.Result()->Round) co_return LogRequestFailure(table, "reading the round", state);
    round = *state.Result()->Round;
    // Both times are the server's and come from the same reply, so the client's clock plays no
    // part.
    left_ms = round.CloseMs - round.ServerTimeMs;
    // The margin gives the stake time to arrive before the close. The number reported below is
    // that of this round, read before the stake was sent.
    if (left_ms >= kLeastBettingMs) break;
    // With 8 s left this waits 8 + 11 = 19 s, and 4 s after the close, where left_ms is -4000, it
    // waits 7 s. The floor of 1 s keeps the loop from asking without a pause when the sum is small
    // or negative.
    co_await Seconds(std::max(1.0, static_cast<double>(left_ms + kCloseToNextRoundMs) / 1000));
  }

  const PlaceBetsRequest request{table.Bets, NewRequestId()};
  const auto reply = ApiClient::Post<PlaceBetsResponse>(BetsPath(GameIdOf(table)), request);
  co_await reply;
  if (reply.Error()) co_return LogRequestFailure(table, "placing the stake", reply);
  Log("{}: staked in round {}, {} s before it closes", table.Label, round.RoundNumber, left_ms / 1000);
  if (placed) placed(round.RoundNumber);
}

Routine ServerBetsAcrossGamesRoutine() {
  co_await WaitForSceneRoutine(kLobbyScene, 15);
  co_await Seconds(2);
  co_await ClearOldWinningsRoutine();
  co_await PlayAllTablesAtOnceRoutine();

  for (const GameTestCase& table : Tables()) co_await CollectWaitingWinRoutine(table);
  Log("Every table has been visited for its waiting win");
  for (const GameTestCase& table : Tables()) co_await MissTheResultRoutine(table);
  Log("Every table has been left just before its result");

  co_await KeepWinsApartRoutine();
}

}  // namespace baize::runner
