// The scenarios that play on the login screen.
#pragma once

#include "engine/routines/routine.h"

namespace baize::runner {

// The location gate blocks the login until its messages have been dismissed. It needs the simulated location.
Routine LocationGateRoutine();

// The two fields start empty, and keep, refuse and delete the characters that they should. Leaves them empty.
Routine LoginInputsRoutine();

}  // namespace baize::runner
