#include "engine/ui/text.h"

namespace baize {

Text::Text(std::string content, TextStyle style, Color tint) : Content(std::move(content)), Style(style) {
  Tint = tint;
}

void Text::Draw(const DrawState& state, DrawList& frame) const {
  if (Content.empty() || Tint.A <= 0) return;
  const Vec2 box = state.LocalRect.Size();
  if (layout_.Content != Content || layout_.Style != Style || layout_.Box != box) {
    layout_ = {Content, Style, box, LayOutText(Content, Style, box)};
  }
  for (const TextLine& line : layout_.Lines) {
    frame.emplace_back(state.MakeItem(Rect::Around(state.LocalRect.Center() + line.Origin, {}), Tint)).Text = line.Run;
  }
}

}  // namespace baize
