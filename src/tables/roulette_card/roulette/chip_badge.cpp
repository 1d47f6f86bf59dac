/*
 * Writes a stake on the chip and picks the picture that goes with it.
 */
#include "tables/roulette_card/roulette/chip_badge.h"

#include "engine/scene/clone_map.h"
#include "look/art/chips.h"
#include "session/text_format.h"

namespace baize {

void ChipBadge::SetAmount(float amount) {
  AmountText->Content = TextFormat::FormatNumber(amount);
  if (Chip) Chip->Picture = BlankChipBadgeSprite(amount);
}

// Without this a cloned badge would keep the template's references.
void ChipBadge::Relink(const CloneMap& copies) {
  copies.Relink(AmountText);
  copies.Relink(Chip);
}

}  // namespace baize
