/*
 * Turns sprites and plain rectangles into draw items, and adds none for what would not be seen.
 */
#include "engine/ui/image.h"

namespace baize {

Image::Image(Sprite picture, Color tint) : Picture(std::move(picture)) { Tint = tint; }

void Image::Draw(const DrawState& state, DrawList& frame) const {
  const Rect& rect = state.LocalRect;
  if (Tint.A <= 0 || FillAmount <= 0 || rect.IsEmpty()) return;
  DrawState filled = state;
  // The item below still gets the whole rectangle, so a part fill cuts the picture rather than
  // squeezing it: 0.25 of a width of 200 shows the left 50.
  if (FillAmount < 1) filled.ClipTo({rect.X, rect.Y, rect.Width * FillAmount, rect.Height});
  DrawItem& item = frame.emplace_back(filled.MakeItem(rect, Tint));
  item.Picture = Picture;
  item.Veil = Veil;
}

void SpriteRenderer::Draw(const DrawState& state, DrawList& frame) const { DrawCentered(Picture, Tint, state, frame); }

void DrawCentered(const Sprite& picture, Color tint, const DrawState& state, DrawList& frame) {
  if (!picture || tint.A <= 0) return;
  frame.emplace_back(state.MakeItem(Rect::Around({}, picture.Size()), tint)).Picture = picture;
}

}  // namespace baize
