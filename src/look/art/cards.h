// The deck: 52 cards in two sets, and their back. Ranks run from 1, the ace, to 13, the king.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/paint/sprite.h"

namespace baize {

enum class Suit { Spades, Clubs, Hearts, Diamonds };

inline constexpr std::array kSuits{Suit::Spades, Suit::Clubs, Suit::Hearts, Suit::Diamonds};
inline constexpr int kRankCount = 13;

inline constexpr Vec2 kCardSize{200, 280};
inline constexpr Vec2 kIndexCardSize{70, 98};

// "A", "2" to "10", "J", "Q" or "K".
std::string RankLabel(int rank);
// In lower case, such as "hearts".
std::string_view SuitName(Suit suit);
Color SuitColor(Suit suit);
// White, to be tinted.
const Sprite& PipSprite(Suit suit);

// The whole face, with its pips or its court figure.
Sprite CardFaceSprite(int rank, Suit suit);
// Only a large rank and one pip, for where cards are small.
Sprite IndexCardSprite(int rank, Suit suit);
Sprite CardBackSprite();

}  // namespace baize
