// A graphic that shows plain text within its node.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/text_layout.h"
#include "engine/ui/visual.h"

namespace baize {

class Text final : public Graphic {
 public:
  explicit Text(std::string content = {}, TextStyle style = {}, Color tint = kWhite);

  std::string Content;
  TextStyle Style;

  void Draw(const DrawState& state, DrawList& frame) const override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Text>(*this); }

 private:
  // The lines, and what they were made from: they are made again only when that has changed.
  struct Layout {
    std::string Content;
    TextStyle Style;
    Vec2 Box;
    std::vector<TextLine> Lines;
  };

  mutable Layout layout_;
};

}  // namespace baize
