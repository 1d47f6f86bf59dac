// Moves between the lobby and the tables as a player does: by a tile, and by the back button.
#pragma once

#include "engine/routines/routine.h"
#include "runner/test_cases.h"

namespace baize::runner {

void ClickTile(std::string_view tile_name);

// Clicks the tile, checks that the table opens in time, and pauses.
Routine OpenTableRoutine(const GameTestCase& table, double seconds = 25, double pause = 3);
// Clicks the tile and waits, in real time, for the table's first frame. Gives false when it never came.
RoutineOf<bool> ArriveAtTableRoutine(const GameTestCase& table, double real_seconds);
// Opens the table from wherever the player is.
Routine EnterGameRoutine(const GameTestCase& table);

// By the open view's back button, when there is one.
Routine ReturnToLobbyRoutine();
// By the object that is named as the back button.
Routine LeaveViaButtonRoutine(double pause);

// Logs the balance that the lobby shows.
void LogLobbySummary();

}  // namespace baize::runner
