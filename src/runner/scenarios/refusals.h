// A table refuses a stake that the balance does not cover, says so, and changes nothing.
// These need an account that cannot afford the largest chip. Each starts in the lobby and ends at a table.
#pragma once

#include "runner/callbacks.h"
#include "runner/test_cases.h"

namespace baize::runner {

Routine TableInsufficientBalanceRoutine(const GameTestCase& table, Step prepare, Step stake);
Routine DigitInsufficientBalanceRoutine();
Routine RefusalSequenceRoutine();

}  // namespace baize::runner
