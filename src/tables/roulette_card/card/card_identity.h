// How the server names cards and bet spots, and which spots a card wins.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "look/art/cards.h"

namespace baize {

// Both are in the order of kSuits.
inline constexpr std::array<std::string_view, 4> kSuitCodes{"S", "C", "H", "D"};
inline constexpr std::array<std::string_view, 4> kSuitKeys{"SPADES", "CLUBS", "HEARTS", "DIAMONDS"};

// A card code is the rank, this and the suit code: "12-H" is the queen of hearts.
inline constexpr char kCardCodeSeparator = '-';

// RoundOutcome::Special names the pile that first got a card of the drawn rank.
inline constexpr std::string_view kLeftSideCode = "left";
inline constexpr std::string_view kRightSideCode = "right";

inline constexpr std::string_view kLowKey = "LOW";
inline constexpr std::string_view kSevenKey = "SEVEN";
inline constexpr std::string_view kHighKey = "HIGH";
inline constexpr std::string_view kRedKey = "RED";
inline constexpr std::string_view kBlackKey = "BLACK";
inline constexpr std::string_view kLeftKey = "LEFT";
inline constexpr std::string_view kRightKey = "RIGHT";

std::string RankKey(int rank);
std::string_view SuitKey(Suit suit);
std::optional<Suit> SuitOfCode(std::string_view code);

// The keys of the card's rank, band, suit, colour and side. None at all when the rank is not a number.
std::vector<std::string> WinningKeys(std::string_view rank, std::string_view suit, std::string_view special);

}  // namespace baize
