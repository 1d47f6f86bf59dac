// A table's betting controls in one visit: chips, undo, clear and confirm, and their lock once the stakes are in.
#pragma once

#include <string>

#include "runner/scenarios/table_controls.h"

namespace baize::runner {

// Starts in the lobby and ends at the table.
Routine TableBetSessionRoutine(const TableControls& controls);

// Undo and clear are off, and clicking them anyway changes neither the stake total nor the balance at the server.
Routine ClearKeepsBalanceRoutine(std::string label, std::string expected_stake);

}  // namespace baize::runner
