/*
 * Writes an amount on a badge and gives it the chip's picture, skipping the text or image that is
 * missing.
 */
#include "tables/roulette_card/card/card_chip_badge.h"

#include "engine/ui/image.h"
#include "session/text_format.h"

namespace baize {

void CardChipBadge::SetChip(float amount, const Sprite& chip) {
  if (AmountText) AmountText->Content = TextFormat::FormatNumber(amount);
  Image* image = GetNode().Get<Image>();
  if (image && chip) image->Picture = chip;
}

}  // namespace baize
