/*
 * Matches amounts to chip values and keeps the card table's spots by key. RegisterSpots must run
 * before lookups: it fills the map, passes the spots to the base board and marks the default chip.
 * Both amount functions search the chip values from the largest down.
 */
#include "tables/roulette_card/card/card_bet_board.h"

namespace baize {
namespace {

constexpr float kDefaultChip = kCardChips.front();
constexpr Vec2 kSelectedChipScale{1.12f, 1.12f};

}  // namespace

float CardBetBoard::SnapToChip(float amount) {
  for (auto chip = kCardChips.rbegin(); chip != kCardChips.rend(); ++chip) {
    // An amount of 75 snaps to 50, while 7 is below every chip and comes back unchanged.
    if (static_cast<float>(*chip) <= amount) return static_cast<float>(*chip);
  }
  return amount;
}

const Sprite& CardBetBoard::ChipSpriteFor(float amount) const {
  // The pictures must stay in the order of kCardChips, since one index serves both.
  const Sprite* const pictures[kCardChips.size()] = {&ChipSpriteBelow25, &ChipSprite25,   &ChipSprite50,
                                                     &ChipSprite100,     &ChipSprite500,  &ChipSprite1000,
                                                     &ChipSprite5000,    &ChipSprite10000};
  // For 75 the search stops at index 2, the 50 chip. Band 0 also takes amounts under 10.
  std::size_t band = kCardChips.size() - 1;
  while (band > 0 && amount < static_cast<float>(kCardChips[band])) --band;
  return *pictures[band];
}

void CardBetBoard::SelectChip(Node* chip) {
  // Resetting the old chip first keeps a chip that is chosen twice enlarged; null just clears the
  // choice.
  if (SelectedChip) SelectedChip->Scale = {1, 1};
  SelectedChip = chip;
  if (chip) chip->Scale = kSelectedChipScale;
}

void CardBetBoard::RegisterSpots(const std::vector<Ref<CardBetSpot>>& spots, const Ref<CardChipBadge>& badge_template) {
  ChipBadgePrefab = badge_template;
  for (const Ref<CardBetSpot>& spot : spots) {
    // Only a spot whose key is new gets linked to this board.
    if (spot && Spots.emplace(spot->Key(), spot).second) spot->SetBoard(*this);
  }
  RegisterTargets(spots, kDefaultChip);
  SelectChip(DefaultChip.Get());
}

CardBetSpot* CardBetBoard::GetSpot(std::string_view key) const { return static_cast<CardBetSpot*>(FindTarget(key)); }

std::vector<Ref<CardBetSpot>> CardBetBoard::AllSpots() const {
  std::vector<Ref<CardBetSpot>> all;
  for (const auto& [key, spot] : Spots) all.push_back(spot);
  return all;
}

}  // namespace baize
