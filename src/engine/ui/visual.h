// The components that have a say in what is painted and in what the pointer hits.
#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/paint/draw_list.h"
#include "engine/scene/node.h"

namespace baize {

// What holds for one node on the way down the tree.
struct DrawState {
  Affine ToWorld;
  Rect LocalRect;
  Vec2 RasterScale{1, 1};
  std::optional<Vec2> ComingScale;
  float Alpha = 1;
  bool TakesPointer = true;
  // In world space.
  std::optional<Rect> Clip;

  // An item that covers the rectangle, which is in the node's own space, with the colour.
  DrawItem MakeItem(const Rect& rect, Color tint) const;
  // Narrows the clip to a rectangle in the node's own space.
  void ClipTo(const Rect& rect);
};

class Visual : public Component {
 public:
  // Changes the state for this node and all below it.
  virtual void Affect(DrawState&) const {}
  virtual void Draw(const DrawState&, DrawList&) const {}
  virtual bool CatchesPointer() const { return false; }
  // Whether the node is painted in a pass of its own rather than in its parent's.
  virtual bool StartsLayer() const { return false; }

  const Visual* AsVisual() const final { return this; }
};

// Something that is painted, in a colour.
class Graphic : public Visual {
 public:
  Color Tint;
  // The whole rectangle of the node then takes the pointer, however transparent the graphic is.
  bool RaycastTarget = false;

  bool CatchesPointer() const override { return RaycastTarget; }
};

// Fades its node with all below it, or lets the pointer pass through them.
class CanvasGroup final : public Visual {
 public:
  float Alpha = 1;
  bool BlocksRaycasts = true;

  void Affect(DrawState& state) const override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<CanvasGroup>(*this); }
};

// Cuts off whatever lies outside its node, for the eye and for the pointer.
class ClipRegion final : public Visual {
 public:
  void Affect(DrawState& state) const override { state.ClipTo(state.LocalRect); }
  std::unique_ptr<Component> Clone() const override { return std::make_unique<ClipRegion>(*this); }
};

}  // namespace baize
