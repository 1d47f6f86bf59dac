// Reads the card table, clicks its spots and waits for its rounds. Without the table, texts are empty.
#pragma once

#include <string>
#include <string_view>

#include "engine/routines/routine.h"

namespace baize::runner {

std::string GetCardCountdownText();
// -1 when the countdown is not a number.
int GetCardCountdownSeconds();
std::string GetCardPhaseText();
std::string GetCardStakeText();
std::string GetCardWinText();
bool IsCardCollectEnabled();
std::string GetCardHandText();
// The big card and the two piles.
std::string GetDealerSpriteNames();
bool IsDealerDealing();
std::string GetCardStatusLine();

void ClickCardSpot(std::string_view key);
// For a fresh round with that many seconds left.
Routine WaitCardBettingRoutine(int seconds_left);

}  // namespace baize::runner
