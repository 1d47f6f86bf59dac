// The scenario of the card table.
#pragma once

#include <string>

#include "engine/routines/routine.h"

namespace baize::runner {

// Stakes on every spot but one side and wins, collects, and then loses a round.
Routine CardTableScenarioRoutine();
// Follows the dealer through one round: the cycle of random cards, the deal and the result.
Routine CardRoundCycleRoutine(std::string name);

}  // namespace baize::runner
