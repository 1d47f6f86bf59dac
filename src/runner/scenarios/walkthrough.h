// The life of the rebet button: it comes after a played round, repeats the last stakes, and goes with the visit.
#pragma once

#include "runner/scenarios/table_controls.h"

namespace baize::runner {

// Starts in the lobby and ends at the table.
Routine TableWalkthroughRoutine(const TableControls& controls);

}  // namespace baize::runner
