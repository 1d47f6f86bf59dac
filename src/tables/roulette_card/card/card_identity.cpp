/*
 * Translates the server's rank, suit and side codes into the keys of bet spots. WinningKeys
 * gathers those of one card; the rank spots build theirs with the same RankKey, so both sides
 * spell a rank alike.
 */
#include "tables/roulette_card/card/card_identity.h"

#include <algorithm>

#include "engine/core/strings.h"

namespace baize {
namespace {

constexpr int kMiddleRank = 7;

// Ranks 1 to 6 are LOW and 8 to 13 are HIGH; 7 has a band to itself.
std::string_view BandKey(int rank) {
  if (rank == kMiddleRank) return kSevenKey;
  return rank < kMiddleRank ? kLowKey : kHighKey;
}

}  // namespace

std::string RankKey(int rank) { return 'R' + std::to_string(rank); }

std::string_view SuitKey(Suit suit) { return kSuitKeys[static_cast<int>(suit)]; }

std::optional<Suit> SuitOfCode(std::string_view code) {
  const auto found = std::ranges::find(kSuitCodes, code);
  if (found == kSuitCodes.end()) return std::nullopt;
  return kSuits[found - kSuitCodes.begin()];
}

// Rank "12", suit "H" and side "left" give R12, HIGH, HEARTS, RED and LEFT.
std::vector<std::string> WinningKeys(std::string_view rank, std::string_view suit, std::string_view special) {
  const std::optional<int> number = ParseInt(rank);
  if (!number) return {};

  std::vector<std::string> keys{RankKey(*number), std::string(BandKey(*number))};
  if (!suit.empty()) {
    const std::optional<Suit> known = SuitOfCode(suit);
    keys.emplace_back(SuitKey(known.value_or(Suit::Diamonds)));
    keys.emplace_back(known == Suit::Hearts || known == Suit::Diamonds ? kRedKey : kBlackKey);
  }
  if (special == kLeftSideCode) keys.emplace_back(kLeftKey);
  if (special == kRightSideCode) keys.emplace_back(kRightKey);
  return keys;
}

}  // namespace baize
