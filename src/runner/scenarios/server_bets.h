// Stakes that go straight to the server, past the screens, and the wins that the tables must then show for them.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/routines/routine.h"
#include "runner/test_cases.h"

namespace baize::runner {

// Places the case's stake in a round with at least 15 s of betting left. On success it calls back with the round.
Routine PlaceBetsViaApiRoutine(const GameTestCase& table, std::function<void(std::int64_t round)> placed);

Routine ServerBetsAcrossGamesRoutine();

}  // namespace baize::runner
