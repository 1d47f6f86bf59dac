/*
 * Suspends a scenario until the table, the scene or the server reaches a given state, or a
 * deadline passes. Most waits test a condition through Until or PollRoutine and log a failure with
 * the table's status when it never came. The caller goes on after a miss, so later checks must
 * allow for a state that was not reached.
 */
#include "runner/checks/waits.h"

#include <algorithm>

#include "engine/scene/scenes.h"
#include "runner/checks/checks.h"
#include "runner/output.h"
#include "runner/probes/server_probes.h"
#include "runner/probes/view_probes.h"
#include "runner/table_steps.h"

namespace baize::runner {
namespace {

constexpr double kBettingPollSeconds = 0.3;
// More than two of the longest rounds.
constexpr double kRoundsDeadline = 200;

// An empty state lists nothing, so a fetch that brought none is simply tried again.
bool ListsRound(const std::optional<GameState>& state, std::int64_t round) {
  return state && std::ranges::count(state->History, round, &HistoryEntry::RoundNumber) > 0;
}

}  // namespace

Routine Frames(int count) {
  for (int frame = 0; frame < count; ++frame) co_await NextFrame();
}

RoutineOf<bool> PollRoutine(ProbeOf<bool> condition, double seconds, double interval) {
  // The deadline is looked at before the condition, so a time of zero gives false without a test.
  // With 1 s and an interval of 0.3 s, the tests fall at about 0, 0.3, 0.6 and 0.9 s.
  for (const double deadline = Time::Now() + seconds; Time::Now() < deadline;) {
    if (condition()) co_return true;
    co_await Seconds(interval);
  }
  co_return false;
}

Routine WaitForSceneRoutine(std::string_view scene, double seconds) {
  // The result of the wait is dropped, because the check below reads the scene again and logs
  // success and failure alike.
  co_await Until([scene] { return Scenes::ActiveName() == scene; }, seconds);
  CheckEqual("the scene", Scenes::ActiveName(), scene);
}

Routine WaitFreshBettingRoutine(int seconds_left, double seconds, Probe status) {
  const auto fresh = [seconds_left] { return IsFreshBetting(seconds_left); };
  const bool came = co_await PollRoutine(fresh, seconds, kBettingPollSeconds);
  // The status is read only now, so it describes the table at the time of the miss.
  if (!came) LogFail("No fresh round with {} s left: {}", seconds_left, status());
}

Routine CollectUntilFreshBettingRoutine(std::string_view label, int seconds_left) {
  const double deadline = Time::Now() + kRoundsDeadline;
  // Freshness is tested before the deadline, so a round that turns up during the last pause still
  // counts.
  while (!IsFreshBetting(seconds_left)) {
    if (Time::Now() >= deadline) {
      co_return LogFail("{}: no fresh round with {} s left: {}", label, seconds_left, GetViewStatusLine());
    }
    // Collecting does not end the wait. The loop returns to its test, since the round may be too
    // far on by then.
    if (IsViewCollectEnabled()) {
      co_await Seconds(2.5);
      co_await CollectRoutine(4);
    }
    co_await Seconds(kBettingPollSeconds);
  }
}

Routine WaitTimerEqualsRoutine(int seconds_left, double seconds) {
  const bool reached = co_await Until([seconds_left] { return GetViewTimerSeconds() == seconds_left; }, seconds);
  if (!reached) LogFail("The countdown never showed {}: {}", seconds_left, GetViewStatusLine());
}

RoutineOf<bool> WaitPhaseRoutine(std::string_view prefix, double seconds) {
  const bool came = co_await Until([prefix] { return PhaseStartsWith(prefix); }, seconds);
  if (!came) LogFail("The table never said \"{}\": {}", prefix, GetViewStatusLine());
  co_return came;
}

// The condition holds a view of the prefix, not a copy, so the text must outlive the wait.
Wait UntilPhaseEnds(std::string_view prefix, double seconds) {
  return Until([prefix] { return !PhaseStartsWith(prefix); }, seconds);
}

Routine WaitRoundListedOnServerRoutine(std::int64_t round, const GameTestCase& table) {
  for (const double deadline = Time::Now() + kRoundsDeadline; Time::Now() < deadline;) {
    // The task needs a name, because its result is read after the await.
    const Task<GameState> state = FetchGameState(table);
    co_await state;
    if (ListsRound(state.Result(), round)) co_return;
    co_await Seconds(3);
  }
  LogFail("{}: the server never listed round {}", table.Label, round);
}

}  // namespace baize::runner
