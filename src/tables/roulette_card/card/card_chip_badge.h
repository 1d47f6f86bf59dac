// The chip that lies on a staked spot.
#pragma once

#include "engine/scene/clone_map.h"
#include "engine/ui/text.h"

namespace baize {

class CardChipBadge final : public Component {
 public:
  Ref<Text> AmountText;

  // Without a picture the node's image stays as it is.
  void SetChip(float amount, const Sprite& chip);

  std::unique_ptr<Component> Clone() const override { return std::make_unique<CardChipBadge>(*this); }
  void Relink(const CloneMap& copies) override { copies.Relink(AmountText); }
};

}  // namespace baize
