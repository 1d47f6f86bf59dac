// Where a rectangle lies in its parent. As everywhere in the scene, y points up.
#pragma once

#include <optional>

#include "engine/core/geometry.h"

namespace baize {

struct RectTransform {
  // Fractions of the parent. Apart, they make the rectangle stretch with it; by default it fills it.
  Vec2 AnchorMin{0, 0};
  Vec2 AnchorMax{1, 1};
  // The fraction of the rectangle that is its origin, which it is placed by, and scales and turns around.
  Vec2 Pivot{0.5f, 0.5f};
  // From the anchors to the pivot.
  Vec2 AnchoredPosition;
  // The size beyond what the anchors span.
  Vec2 SizeDelta;
  Vec2 Scale{1, 1};
  // Degrees, anticlockwise.
  float Rotation = 0;
  // Whoever animates Scale sets this meanwhile, so that pictures are rasterised for it once and not for every step.
  std::optional<Vec2> RasterScale;
  // A scale that is going to be tweened to. Its pictures are rasterised beforehand, so that the motion starts smoothly.
  std::optional<Vec2> ComingScale;

  // Takes the place as a design gives it: from the parent's top left corner, with y pointing down.
  void Place(const Rect& place);
  // Centres the rectangle on a fraction of the parent.
  void PlaceAt(Vec2 anchor, Vec2 size);
  // Fills the parent, with the corners moved by the offsets.
  void Stretch(Vec2 offset_min = {}, Vec2 offset_max = {});

  // The rectangle in its own space, and the map from there to the parent's, given the parent's own rectangle.
  Rect RectIn(const Rect& parent) const;
  Affine TransformIn(const Rect& parent) const;
};

}  // namespace baize
