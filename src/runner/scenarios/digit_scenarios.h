// Three rounds at the digit table: one won, one lost, and one whose winnings wait while the player is away.
#pragma once

#include "engine/routines/routine.h"

namespace baize::runner {

Routine DigitGameScenarioRoutine();

}  // namespace baize::runner
