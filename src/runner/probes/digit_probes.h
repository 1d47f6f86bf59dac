// Reads the digit table, enters it, clicks its keys and waits for its rounds. Without the table, texts are empty.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/routines/routine.h"
#include "tables/number_digit/digit/digit_bet_key.h"

namespace baize::runner {

std::string GetDigitTimerText();
std::string GetDigitPhaseText();
std::string GetDigitStakeText();
std::string GetDigitWinText();
std::string GetDigitBalanceText();
bool IsDigitCollectEnabled();
std::string GetDigitSpinnerSprite();
// The last effect, and how many have been played.
std::string GetDigitSoundText();
std::string GetDigitStatusLine();

std::size_t GetDigitHistoryCount();
// The rows are made anew whenever the history is shown, so this one ends when that happens.
Node* GetFirstDigitHistoryRow();

DigitBetKey* FindDigitKey(std::string_view id);
std::string GetDigitKeyText(std::string_view id);
std::string GetDigitKeySprite(std::string_view id);
void ClickDigitKey(std::string_view id);

// Opens the table from the lobby, and checks its resting emblem, its history and its countdown.
Routine EnterDigitGameRoutine(std::string label);
// For a fresh round with that many seconds left, and for the countdown to show exactly that many.
Routine WaitDigitBettingRoutine(int seconds_left);
Routine WaitDigitCountdownEqualsRoutine(int seconds_left);

}  // namespace baize::runner
