// What the scenarios do, wait for and check at the roulette table.
#pragma once

#include <string>
#include <string_view>

#include "engine/routines/routine.h"
#include "runner/probes/roulette_probes.h"

namespace baize::runner {

// Stores the motion setting as on. The table reads it as it opens.
void EnableRouletteMotion();

// Opens the table from the lobby, and checks its history, its resting wheel and the pace of its countdown.
Routine EnterRouletteRoutine(std::string label);
// Opens the table from the lobby, and collects what an earlier visit left.
Routine OpenRouletteRoutine(double collect_pause);

// For a round that invites stakes with that many seconds left, and for the countdown to show exactly that many.
Routine WaitNumberTextAtLeastRoutine(int seconds_left);
Routine WaitNumberTextEqualsRoutine(int seconds_left);

void ClickRouletteSpot(std::string_view key);

// Each of these clicks, and then pauses.
Routine PressSpotRoutine(std::string_view key, double pause = 0.3);
Routine PickChipRoutine(int value);
Routine PressCollapseButtonRoutine(double pause = 0.8);
// Collapses the layout and stakes one chip of 10.
Routine StakeTenRoutine(std::string_view key, double pause = 0.3);

// After the submission or the close: pressing the collapse button neither opens the table nor moves its stake.
Routine CheckLockedRoutine(std::string label, std::string stake);
// The winning number blinks, and in step with the collect button's marker.
Routine CheckWinnerBlinksRoutine(std::string label);

}  // namespace baize::runner
