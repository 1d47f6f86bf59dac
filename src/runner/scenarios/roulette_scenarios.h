// The scenarios of the roulette table. All but the scripted round start in the lobby.
#pragma once

#include "engine/routines/routine.h"

namespace baize::runner {

// A whole visit: ornaments, warning, stakes, spin, collect, and back to the lobby.
Routine RouletteTourRoutine();

// On the open table: a stake that is left pending is sent at the close, and wins.
Routine RouletteRoundRoutine();
// A player who leaves just before the result, briefly or for longer, finds the win on returning.
Routine DualRunFlowRoutine();

// The reveal's zoom only ever grows.
Routine MonotonicValueRoutine();
// The table answers the end of the spin at once: after a win, after a loss, and with nothing staked.
Routine ReactionTimingRoutine();

// No press, series or hold takes a spot past its limit.
Routine BetSpotLimitRoutine();
// With motion off every spot takes a click at its centre, and nothing moves or zooms.
Routine BetSpotReachRoutine();

}  // namespace baize::runner
