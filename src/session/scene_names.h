// The names by which scenes load one another.
#pragma once

#include <string_view>

namespace baize {

inline constexpr std::string_view kBootScene = "Boot";
inline constexpr std::string_view kLoginScene = "Login";
inline constexpr std::string_view kLobbyScene = "Lobby";
inline constexpr std::string_view kRouletteScene = "Roulette";
inline constexpr std::string_view kDigitScene = "Digits";
inline constexpr std::string_view kNumberScene = "Numbers";
inline constexpr std::string_view kCardScene = "Cards";

}  // namespace baize
