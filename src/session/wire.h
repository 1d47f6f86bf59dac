// The fixed texts that client and server agree on. docs/server.md says what each means.
#pragma once

#include <string>
#include <string_view>

namespace baize {

// Paths under the API root.
inline constexpr std::string_view kLoginPath = "/auth/login";
inline constexpr std::string_view kLogoutPath = "/auth/logout";
inline constexpr std::string_view kProfilePath = "/me";
inline constexpr std::string_view kTransfersPath = "/transfers";
inline constexpr std::string_view kLocationPath = "/location";

// A game's id is the server's to choose, so it is percent-encoded: whatever it holds, it stays one segment.
std::string StatePath(std::string_view game_id);
std::string BetsPath(std::string_view game_id);
std::string CollectPath(std::string_view game_id);

inline constexpr std::string_view kAcceptAction = "accept";
inline constexpr std::string_view kDeclineAction = "decline";
inline constexpr std::string_view kCancelAction = "cancel";
std::string TransferActionPath(std::string_view action);

// The error codes that the client acts on. For any other it shows the server's message.
inline constexpr std::string_view kWinningsPendingCode = "WINNINGS_PENDING";
inline constexpr std::string_view kInsufficientBalanceCode = "INSUFFICIENT_BALANCE";
inline constexpr std::string_view kBettingClosedCode = "BETTING_CLOSED";
inline constexpr std::string_view kAlreadyPlacedCode = "ALREADY_PLACED";

// RoundInfo::Status.
inline constexpr std::string_view kBettingStatus = "betting";
// BetRecord::Status.
inline constexpr std::string_view kActiveStatus = "active";

// GameConfig::Key.
inline constexpr std::string_view kRouletteGameKey = "roulette";
inline constexpr std::string_view kDigitsGameKey = "digits";
inline constexpr std::string_view kNumbersGameKey = "numbers";
inline constexpr std::string_view kCardsGameKey = "cards";

// A phone number travels as the prefix and the digits that the player types.
inline constexpr std::string_view kPhonePrefix = "+00";
inline constexpr std::size_t kPhoneDigits = 8;

// A random UUID, new for every submission of bets.
std::string NewRequestId();

}  // namespace baize
