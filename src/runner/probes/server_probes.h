// Asks the server directly, so that a check need not take the screen's word for it.
#pragma once

#include <string>

#include "engine/routines/task.h"
#include "runner/test_cases.h"

namespace baize::runner {

// Throws when the server does not offer the game.
std::string GameIdOf(const GameTestCase& table);

Task<GameState> FetchGameState(const GameTestCase& table);

}  // namespace baize::runner
