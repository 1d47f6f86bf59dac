/*
 * Turns anchors, pivot and offsets into a rectangle and a map to the parent. The placing methods
 * only write fields; RectIn and TransformIn derive the geometry on each call.
 */
#include "engine/scene/rect_transform.h"

namespace baize {

void RectTransform::Place(const Rect& place) {
  PlaceAt({0, 1}, place.Size());
  // Set after PlaceAt, which clears it. A centre of (100, 50) becomes (100, -50).
  AnchoredPosition = {place.Center().X, -place.Center().Y};
}

void RectTransform::PlaceAt(Vec2 anchor, Vec2 size) {
  AnchorMin = AnchorMax = anchor;
  Pivot = {0.5f, 0.5f};
  AnchoredPosition = {};
  SizeDelta = size;
}

void RectTransform::Stretch(Vec2 offset_min, Vec2 offset_max) {
  AnchorMin = {0, 0};
  AnchorMax = {1, 1};
  SizeDelta = offset_max - offset_min;
  // Offsets of (10, 10) and (-10, -10) with a centred pivot give a SizeDelta of (-20, -20) and a
  // position of (0, 0).
  AnchoredPosition = offset_min + SizeDelta * Pivot;
}

Rect RectTransform::RectIn(const Rect& parent) const {
  const Vec2 size = parent.Size() * (AnchorMax - AnchorMin) + SizeDelta;
  return {-Pivot.X * size.X, -Pivot.Y * size.Y, size.X, size.Y};
}

Affine RectTransform::TransformIn(const Rect& parent) const {
  const Vec2 anchor = parent.Min() + parent.Size() * (AnchorMin + (AnchorMax - AnchorMin) * Pivot);
  return Affine::FromPose(anchor + AnchoredPosition, Rotation, Scale);
}

}  // namespace baize
