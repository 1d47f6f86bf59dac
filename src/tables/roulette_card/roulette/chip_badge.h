// The chip on a spot that shows the spot's whole stake.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace baize {

class ChipBadge final : public Component {
 public:
  Ref<Text> AmountText;
  // Takes the colour of the largest chip that the amount holds.
  Ref<Image> Chip;

  void SetAmount(float amount);

  std::unique_ptr<Component> Clone() const override { return std::make_unique<ChipBadge>(*this); }
  void Relink(const CloneMap& copies) override;
};

}  // namespace baize
