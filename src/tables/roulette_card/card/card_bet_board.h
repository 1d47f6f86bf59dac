// The card table's stakes, on spots of one key each, and the chips that stand for them.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "look/art/chips.h"
#include "tables/common/bet_board.h"
#include "tables/roulette_card/card/card_bet_spot.h"

namespace baize {

inline constexpr std::array kCardChips{10, 25, 50, 100, 500, 1000, 5000, 10000};

class CardBetBoard final : public BetBoard {
 public:
  using SpotMap = std::map<std::string, Ref<CardBetSpot>, std::less<>>;

  // The chosen chip is shown a little larger.
  Ref<Node> DefaultChip;
  Ref<Node> SelectedChip;

  // Each stands for the amounts from its own value up to the next.
  Sprite ChipSpriteBelow25 = BlankChipBadgeSprite(10);
  Sprite ChipSprite25 = BlankChipBadgeSprite(25);
  Sprite ChipSprite50 = BlankChipBadgeSprite(50);
  Sprite ChipSprite100 = BlankChipBadgeSprite(100);
  Sprite ChipSprite500 = BlankChipBadgeSprite(500);
  Sprite ChipSprite1000 = BlankChipBadgeSprite(1000);
  Sprite ChipSprite5000 = BlankChipBadgeSprite(5000);
  Sprite ChipSprite10000 = BlankChipBadgeSprite(10000);
  Ref<CardChipBadge> ChipBadgePrefab;

  SpotMap Spots;
  Event<CardBetSpot&> SpotClicked;
  Event<>& StakesChanged() { return Changed; }

  // The largest chip that the amount covers, or the amount itself when it covers none.
  static float SnapToChip(float amount);
  const Sprite& ChipSpriteFor(float amount) const;
  void SelectChip(Node* chip);

  // The spots must be awake. The first with a key wins.
  void RegisterSpots(const std::vector<Ref<CardBetSpot>>& spots, const Ref<CardChipBadge>& badge_template);
  // Null for a key that no spot has.
  CardBetSpot* GetSpot(std::string_view key) const;
  std::vector<Ref<CardBetSpot>> AllSpots() const;
  void RefreshSpot(std::string_view key, float chip_amount) { RefreshTarget(key, chip_amount); }

  void RaiseSpotClicked(CardBetSpot& spot) { SpotClicked.Raise(spot); }
  void RaisePressed(BetTarget& target) override { RaiseSpotClicked(dynamic_cast<CardBetSpot&>(target)); }
};

}  // namespace baize
