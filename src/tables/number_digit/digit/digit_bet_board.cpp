/*
 * Tracks the selected chip and shows it by swapping pictures. RegisterKeys also selects the
 * default chip, so a chip is marked from the start if one is set.
 */
#include "tables/number_digit/digit/digit_bet_board.h"

#include <algorithm>

#include "engine/core/strings.h"
#include "tables/common/table_names.h"

namespace baize {

void DigitBetBoard::RegisterKeys(const DigitKeys& keys) {
  RegisterTargets(keys, 1);
  SelectChip(DefaultChip.Get());
}

DigitKeys DigitBetBoard::AllKeys() const {
  DigitKeys keys;
  for (const auto& [digit, target] : Keys()) {
    if (target) keys.emplace_back(GetKey(digit));
  }
  return keys;
}

void DigitBetBoard::SelectChip(Node* chip) {
  if (SelectedChip) SetChipSprite(*SelectedChip, false);
  SelectedChip = chip;
  if (chip) SetChipSprite(*chip, true);
}

void DigitBetBoard::SetChipSprite(const Node& chip, bool selected) const {
  Image* image = chip.Get<Image>();
  // Chip5 is read as 5, whose index in kChipValues picks the picture. A chip whose value isn't
  // listed keeps the image it has.
  const auto value = std::ranges::find(kChipValues, ParseInt(Replace(chip.Name, kChipNamePrefix, "")).value_or(0));
  if (!image || value == kChipValues.end()) return;
  const Sprite& picture = (selected ? SelectedChipSprites : NormalChipSprites)[value - kChipValues.begin()];
  if (picture) image->Picture = picture;
}

}  // namespace baize
