// Waits on a game whose rounds run on the server's clock. Deadlines are in game time, and a miss is a failed check.
#pragma once

#include <cstdint>
#include <string_view>

#include "runner/callbacks.h"
#include "runner/test_cases.h"

namespace baize::runner {

Routine Frames(int count);

// Tests the condition at once and then at intervals. Gives false on a time-out, and logs nothing.
RoutineOf<bool> PollRoutine(ProbeOf<bool> condition, double seconds, double interval);

Routine WaitForSceneRoutine(std::string_view scene, double seconds);

// These wait on whichever table is open.

// For a round that takes bets, with that many seconds left, nothing staked and no winnings waiting.
// The status goes into the failure.
Routine WaitFreshBettingRoutine(int seconds_left, double seconds, Probe status);
// As WaitFreshBettingRoutine, for up to 200 s, and it collects any winnings that are in the way.
Routine CollectUntilFreshBettingRoutine(std::string_view label, int seconds_left);
// For the countdown to show exactly that many seconds.
Routine WaitTimerEqualsRoutine(int seconds_left, double seconds);
// For the message to start with the prefix. Gives false when it never did.
RoutineOf<bool> WaitPhaseRoutine(std::string_view prefix, double seconds);
// For the message to stop starting with the prefix. The checks that follow judge a miss, so it logs nothing.
Wait UntilPhaseEnds(std::string_view prefix, double seconds);

// For the server to have played the round, whichever scene is open.
Routine WaitRoundListedOnServerRoutine(std::int64_t round, const GameTestCase& table);

}  // namespace baize::runner
