// What a table's message line says, and the beginnings by which the scenario runner knows each situation.
#pragma once

#include <string_view>

namespace baize {

// Betting is open and nothing is staked.
inline constexpr std::string_view kOpenBettingPrefix = "Place your bets";
inline constexpr std::string_view kMinStakePrefix = "Place your bets. Minimum stake: ";

inline constexpr std::string_view kBettingPromptPrefix = "Choose your bets";
inline constexpr std::string_view kBettingPrompt = "Choose your bets, then press Confirm.";
// Both kinds of prompt contain it, and no other message does.
inline constexpr std::string_view kBettingOpenWord = "bets";

inline constexpr std::string_view kStakesAcceptedPrefix = "Bets accepted";
inline constexpr std::string_view kStakesAcceptedText = "Bets accepted. Good luck!";

inline constexpr std::string_view kBettingClosedPrefix = "Betting is closed";
inline constexpr std::string_view kBettingClosedText = "Betting is closed for this round.";

inline constexpr std::string_view kRevealingPrefix = "Drawing";
inline constexpr std::string_view kRevealingText = "Drawing the result…";

inline constexpr std::string_view kWonPrefix = "You won";
inline constexpr std::string_view kWonText = "You won! Press Collect to take your winnings.";

inline constexpr std::string_view kCollectFirstPrefix = "Collect your winnings";
inline constexpr std::string_view kCollectFirstText = "Collect your winnings to play again.";

inline constexpr std::string_view kLimitPrefix = "Limit reached: this spot takes up to ";
inline constexpr std::string_view kLimitSuffix = ".";

inline constexpr std::string_view kInsufficientBalanceText = "Your balance is too low for that stake.";
inline constexpr std::string_view kTableOpeningText = "Opening the table…";

}  // namespace baize
