// A whole run: it signs in, plays the scenario that the command line names, and writes the last line.
#pragma once

#include "engine/routines/routine.h"

namespace baize::runner {

Routine MainRoutine();

}  // namespace baize::runner
