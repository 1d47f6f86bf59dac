// One losing stake on each table: it is accepted, and leaves the stake total when the result has been shown.
#pragma once

#include <string>

#include "engine/scene/node.h"
#include "runner/callbacks.h"

namespace baize::runner {

// Roulette has no part in it: its timing has a scenario of its own.
inline constexpr char kPlaceAndConfirmTables[] = "234";

Routine PlaceAndConfirmBetRoutine(std::string table_set);

// The stake total must clear no later than half a second after the reveal.
Routine ConfirmTimingRoutine(std::string label, ProbeOf<bool> revealing, Probe stake);
// The stake total must clear within half a second, either way, of a new row at the top of the history.
Routine DigitConfirmTimingRoutine(std::string label, ProbeOf<Ref<Node>> newest_row, Probe stake);

}  // namespace baize::runner
