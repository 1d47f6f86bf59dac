// The names of the objects that every table's frame has.
#pragma once

#include <string_view>

namespace baize {

inline constexpr std::string_view kTimerTextName = "TimerText";
inline constexpr std::string_view kBalanceTextName = "BalanceText";
inline constexpr std::string_view kStakeTextName = "StakeText";
inline constexpr std::string_view kWinTextName = "WinText";
inline constexpr std::string_view kMessageTextName = "MessageText";

inline constexpr std::string_view kBackButtonName = "BackButton";
inline constexpr std::string_view kEraserButtonName = "EraserButton";
inline constexpr std::string_view kUndoButtonName = "UndoButton";
inline constexpr std::string_view kClearButtonName = "ClearButton";
inline constexpr std::string_view kConfirmButtonName = "ConfirmButton";
inline constexpr std::string_view kRebetButtonName = "RebetButton";
inline constexpr std::string_view kCollectButtonName = "CollectButton";
// The marker on the confirm button, and the one on the collect button.
inline constexpr std::string_view kHighlightName = "Highlight";

// A chip button is named by this and its value.
inline constexpr std::string_view kChipNamePrefix = "Chip";

}  // namespace baize
