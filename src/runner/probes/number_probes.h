// Reads the number table, enters it, stakes on its numbers and waits for its rounds. Without it, texts are empty.
#pragma once

#include <string>
#include <string_view>

#include "engine/routines/routine.h"
#include "tables/number_digit/number/number_bet_button.h"

namespace baize::runner {

inline constexpr char kHighlightedMarker[] = "lit";

std::string GetNumberTimerText();
// From "01:05". -1 for any other form.
int GetNumberTimerSeconds();
std::string GetNumberPhaseText();
std::string GetNumberStakeText();
std::string GetNumberWinText();
bool IsNumberCollectEnabled();
bool IsNumberRevealing();
std::string GetNumberShownResult();
// "one [3,7] two [23,47] three [523,147]"
std::string GetNumberHistoryText();
std::string GetNumberStatusLine();

NumberBetButton* GetNumberButton(std::string_view id);
// Its stake, and the highlighted marker while it is lit.
std::string GetNumberButtonState(std::string_view id);

// Opens the table from the lobby, and checks its countdown and its history.
Routine EnterNumberGameRoutine(std::string label);
// Enlarges the number's panel and turns to its page, where that is needed.
Routine ReachNumberRoutine(std::string_view number);
void ClickNumber(std::string_view number);
// Reaches the number and clicks it.
Routine SelectNumberRoutine(std::string_view number);
// Puts back the panel that is enlarged, if there is one.
Routine ClosePanelRoutine();

// For a fresh round with that many seconds left, and for the countdown to show exactly that many.
Routine WaitCountdownAtLeastRoutine(int seconds_left);
Routine WaitCountdownEqualsRoutine(int seconds_left);

}  // namespace baize::runner
