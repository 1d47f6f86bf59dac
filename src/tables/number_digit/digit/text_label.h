// A label with one text, to be the template of a list's rows.
#pragma once

#include <string_view>

#include "engine/scene/clone_map.h"
#include "engine/ui/text.h"

namespace baize {

class TextLabel : public Component {
 public:
  Ref<baize::Text> Text;

  virtual void SetText(std::string_view text) { Text->Content = text; }

  std::unique_ptr<Component> Clone() const override { return std::make_unique<TextLabel>(*this); }
  void Relink(const CloneMap& copies) override { copies.Relink(Text); }
};

}  // namespace baize
