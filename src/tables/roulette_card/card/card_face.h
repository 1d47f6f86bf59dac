// The template of one card in the row of recent cards.
#pragma once

#include "engine/scene/clone_map.h"
#include "engine/ui/image.h"

namespace baize {

class CardFace final : public Component {
 public:
  Ref<baize::Image> Image;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<CardFace>(*this); }
  void Relink(const CloneMap& copies) override { copies.Relink(Image); }
};

}  // namespace baize
