/*
 * Draws one item for each laid-out line, in the node's space with any uneven scaling taken out.
 * The layout is kept between draws because measuring text is slow.
 */
#include "engine/ui/text.h"

namespace baize {
namespace {

// Letters keep their proportions in a node that is scaled more in width than in height, or less.
DrawState WithoutStretch(DrawState state, Align alignment) {
  if (state.ComingScale) state.ComingScale->X = state.ComingScale->Y;
  if (state.RasterScale.X == state.RasterScale.Y) return state;
  const Rect& box = state.LocalRect;
  const float fixed_x = alignment == Align::Left ? box.X : alignment == Align::Right ? box.Max().X : box.Center().X;
  const Vec2 scale = state.ToWorld.Scale();
  // At a scale of 2 by 1 the correction is 0.5. A left edge at -50 then maps to -50 * 0.5 - 25 =
  // -50, so the edge that the text is aligned to stays put while the width is halved.
  const float correction = scale.Y / scale.X;
  state.ToWorld = state.ToWorld * Affine::FromPose({fixed_x * (1 - correction), 0}, 0, {correction, 1});
  state.RasterScale.X = state.RasterScale.Y;
  return state;
}

}  // namespace

Text::Text(std::string content, TextStyle style, Color tint) : Content(std::move(content)), Style(style) {
  Tint = tint;
}

void Text::Draw(const DrawState& state, DrawList& frame) const {
  if (Content.empty() || Tint.A <= 0) return;
  const Vec2 box = state.LocalRect.Size();
  if (layout_.Content != Content || layout_.Style != Style || layout_.Box != box) {
    layout_ = {Content, Style, box, LayOutText(Content, Style, box)};
  }
  const DrawState unstretched = WithoutStretch(state, Style.Alignment);
  for (const TextLine& line : layout_.Lines) {
    // The rectangle has no size: it only carries the left end of the baseline into the node's
    // space.
    const Rect origin = Rect::Around(state.LocalRect.Center() + line.Origin, {});
    frame.emplace_back(unstretched.MakeItem(origin, Tint)).Text = line.Run;
  }
}

}  // namespace baize
