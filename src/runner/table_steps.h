// What a player does in the same way at every table.
#pragma once

#include <cstddef>
#include <string>

#include "runner/callbacks.h"
#include "runner/input/finders.h"
#include "runner/test_cases.h"

namespace baize::runner {

Buttons ShownChips();
Buttons UndoButtons();
Buttons ClearButtons();

// Each of these clicks, and then pauses for that many seconds.
// The index counts the chips that are shown, from 0.
Routine ChipRoutine(std::size_t index, double pause = 0.3);
Routine CollectRoutine(double pause);
// Does nothing when no winnings wait.
Routine CollectLeftoversRoutine(double pause = 4);
// Checks after the pause that the table has accepted the stakes.
Routine ConfirmRoutine(std::string label, double pause);

// Collects, and checks that no winnings are left.
Routine ClickItemRoutine(const GameTestCase& table);

}  // namespace baize::runner
