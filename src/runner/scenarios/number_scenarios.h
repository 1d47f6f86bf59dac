// Two rounds at the number table, with its limit, a group press, the panel focus and a rebet on the way.
#pragma once

#include "engine/routines/routine.h"

namespace baize::runner {

Routine BettingRoundRoutine();

}  // namespace baize::runner
