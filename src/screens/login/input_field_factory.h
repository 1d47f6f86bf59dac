// Builds an input field over a part of a screen, so that it looks like the text that it replaces.
#pragma once

#include <optional>

#include "engine/ui/input_field.h"

namespace baize {

class InputFieldFactory {
 public:
  // The whole parent takes the pointer. The text lies where the anchor source does, or across the parent without one.
  // Without a font, or with a size of 0, the field keeps its own. A limit of 0 is none.
  static InputField& CreateInputField(Node& parent, const Node* anchor_source, ContentType type,
                                      std::optional<Font> font, float font_size, Color color, std::size_t limit);

  static void Stretch(Node& node) { node.Stretch(); }
};

}  // namespace baize
