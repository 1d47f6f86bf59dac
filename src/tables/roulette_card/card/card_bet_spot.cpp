/*
 * Turns a node's name into a bet key and shows the spot's stake as a total, a plate and a chip
 * badge. ShowStake and SetBoard both go through SetAmount, which decides whether the badge is
 * there: it is cloned from the board's prefab when a stake appears and destroyed when the total
 * falls to zero. The board must be set before a badge can show.
 */
#include "tables/roulette_card/card/card_bet_spot.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "session/text_format.h"
#include "tables/roulette_card/card/card_bet_board.h"
#include "tables/roulette_card/card/card_identity.h"

namespace baize {
namespace {

// The spots that are not ranks are named as their keys are spelt: "HeartsSpot" is HEARTS.
std::string KeyOfName(std::string name) {
  // "QueenSpot" becomes "Queen", the twelfth rank, and so R12. "SevenRankSpot" gives R7, while
  // "SevenSpot" matches no rank name and becomes SEVEN, the key of the middle band.
  name = Replace(std::move(name), CardBetSpot::kNameSuffix, "");
  const auto& ranks = CardBetSpot::RankNames;
  const auto rank = std::ranges::find(ranks, name);
  if (rank != ranks.end()) return RankKey(static_cast<int>(rank - ranks.begin()) + 1);
  for (char& letter : name) {
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  }
  return name;
}

}  // namespace

void CardBetSpot::Awake() {
  BetTarget::Awake();
  SetKey(KeyOfName(GetNode().Name));
  // These flags override the key taken from the name; with both set, the right side wins.
  if (ForceSideA) Id = kLeftKey;
  if (ForceSideB) Id = kRightKey;
  SetHighlighted(false);
}

void CardBetSpot::SetBoard(CardBetBoard& board) {
  Board = card_board_ = board;
  SetAmount(0, 0);
}

void CardBetSpot::ShowStake(const ShownStake& stake) { SetAmount(stake.Total, CardBetBoard::SnapToChip(stake.Chip)); }

void CardBetSpot::SetAmount(float total, float chip_amount) {
  Amount = total;
  // Stored before ShowBadge runs, which reads it for both the figure and the picture.
  if (chip_amount > 0) ChipAmount = chip_amount;
  if (AmountText) AmountText->Content = total > 0 ? TextFormat::FormatNumber(total) : "";
  if (AmountPlate) AmountPlate->SetActive(total > 0);
  if (total > 0) return ShowBadge();
  if (Badge) Badge->GetNode().Destroy();
  // Cleared so that the next stake clones a new badge.
  Badge = nullptr;
}

void CardBetSpot::ShowBadge() {
  if (!card_board_ || !card_board_->ChipBadgePrefab || !BadgeAnchor) return;
  if (!Badge) {
    Node& copy = card_board_->ChipBadgePrefab->GetNode().CloneInto(*BadgeAnchor);
    copy.PlaceAt({0.5f, 0.5f}, copy.Size());
    Badge = copy.Get<CardChipBadge>();
  }
  Badge->SetChip(ChipAmount, card_board_->ChipSpriteFor(ChipAmount));
}

void CardBetSpot::SetHighlighted(bool on) {
  if (Highlight) Highlight->SetActive(on);
}

}  // namespace baize
