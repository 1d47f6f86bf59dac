// Why the house turns a request down. It is thrown before anything has changed, and players read its message.
#pragma once

#include <stdexcept>
#include <string>

namespace baize::house {

struct Reason {
  int Status;
  const char* Code;
};

inline constexpr Reason kAlreadyPlaced{409, "ALREADY_PLACED"};
inline constexpr Reason kBettingClosed{409, "BETTING_CLOSED"};
inline constexpr Reason kInsufficientBalance{400, "INSUFFICIENT_BALANCE"};
inline constexpr Reason kInvalidBet{400, "INVALID_BET"};
inline constexpr Reason kInvalidRequest{400, "INVALID_REQUEST"};
inline constexpr Reason kNotFound{404, "NOT_FOUND"};
inline constexpr Reason kUnauthorized{401, "UNAUTHORIZED"};
inline constexpr Reason kUnknownRecipient{400, "UNKNOWN_RECIPIENT"};
inline constexpr Reason kWinningsPending{409, "WINNINGS_PENDING"};
inline constexpr Reason kWrongPin{400, "WRONG_PIN"};

struct Refusal : std::runtime_error {
  Refusal(Reason why, const std::string& message) : std::runtime_error(message), Why(why) {}

  Reason Why;
};

}  // namespace baize::house
