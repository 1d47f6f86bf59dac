// One of the card table's 24 bet areas. It takes its key from its node's name.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "look/art/cards.h"
#include "tables/common/bet_target.h"
#include "tables/roulette_card/card/card_chip_badge.h"

namespace baize {

class CardBetBoard;

class CardBetSpot final : public BetTarget {
 public:
  static constexpr std::string_view kNameSuffix = "Spot";
  static constexpr std::array<std::string_view, kRankCount> RankNames{
      "Ace", "Two", "Three", "Four", "Five", "Six", "SevenRank", "Eight", "Nine", "Ten", "Jack", "Queen", "King"};

  CardBetSpot() { RepeatInterval = 0.15f; }

  // Where the badge lies and the chip flies to.
  Ref<Node> BadgeAnchor;
  Ref<Node> Highlight;
  // The total, and the plate that keeps it legible on the highlight.
  Ref<Text> AmountText;
  Ref<Node> AmountPlate;
  bool ForceSideA = false;
  bool ForceSideB = false;

  // There while the spot has a stake. It shows the chip last added.
  Ref<CardChipBadge> Badge;
  float ChipAmount = 0;

  const std::string& Key() const { return Id; }
  void SetKey(std::string key) { Id = std::move(key); }

  void SetBoard(CardBetBoard& board);
  // A chip amount of 0 keeps the one before.
  void SetAmount(float total, float chip_amount);
  void ShowStake(const ShownStake& stake) override;

  void SetHighlighted(bool on);
  bool IsHighlighted() const { return Highlight && Highlight->IsActiveSelf(); }

  void Awake() override;

 private:
  void ShowBadge();

  Ref<CardBetBoard> card_board_;
};

}  // namespace baize
