/*
 * Turns a node's state into draw items, and narrows or dims that state on its way down the tree.
 */
#include "engine/ui/visual.h"

namespace baize {
namespace {

// The scene's y points up and the draw list's down.
constexpr Affine kWorldToCanvas{{1, 0}, {0, -1}, {0, kCanvasSize.Y}};

}  // namespace

DrawItem DrawState::MakeItem(const Rect& rect, Color tint) const {
  // An item is measured from its top left corner with y down, so its origin goes to the
  // rectangle's left and upper edge. The product below applies right to left: node, world, canvas.
  const Affine item_to_node{{1, 0}, {0, -1}, {rect.X, rect.Max().Y}};
  DrawItem item;
  item.Transform = kWorldToCanvas * ToWorld * item_to_node;
  item.Size = rect.Size();
  item.Tint = tint.WithAlpha(tint.A * Alpha);
  item.RasterScale = RasterScale;
  item.ComingScale = ComingScale;
  if (Clip) item.Clip = kWorldToCanvas.MapBounds(*Clip);
  return item;
}

void DrawState::ClipTo(const Rect& rect) {
  // The clip is an upright rectangle, so a turned node clips to its bounds.
  const Rect bounds = ToWorld.MapBounds(rect);
  Clip = Clip ? Clip->Intersection(bounds) : bounds;
}

void CanvasGroup::Affect(DrawState& state) const {
  state.Alpha *= Alpha;
  // A group can take the pointer away from what is below it, but not give it back.
  state.TakesPointer = state.TakesPointer && BlocksRaycasts;
}

}  // namespace baize
