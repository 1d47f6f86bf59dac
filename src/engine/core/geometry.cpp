/*
 * Does the geometry that needs more than constant expressions: overlaps, poses, bounds and
 * inverses of affine maps.
 */
#include "engine/core/geometry.h"

#include <algorithm>
#include <cmath>

namespace baize {
namespace {

float Determinant(const Affine& map) { return map.AxisX.X * map.AxisY.Y - map.AxisY.X * map.AxisX.Y; }

}  // namespace

Rect Rect::Intersection(const Rect& other) const {
  const Vec2 low{std::max(X, other.X), std::max(Y, other.Y)};
  const Vec2 high{std::min(Max().X, other.Max().X), std::min(Max().Y, other.Max().Y)};
  // Rectangles that lie apart get a size of 0, not a negative one, so IsEmpty holds.
  return {low.X, low.Y, std::max(0.0f, high.X - low.X), std::max(0.0f, high.Y - low.Y)};
}

Affine Affine::FromPose(Vec2 position, float degrees, Vec2 scale) {
  // Whole turns such as 360 take the unrotated path, which keeps the axes free of rounding from
  // sine and cosine.
  const float turn = degrees == 0 ? 0 : std::fmod(degrees, 360.0f);
  if (turn == 0) return {{scale.X, 0}, {0, scale.Y}, position};
  const float cosine = std::cos(Radians(turn));
  const float sine = std::sin(Radians(turn));
  return {Vec2{cosine, sine} * scale.X, Vec2{-sine, cosine} * scale.Y, position};
}

Rect Affine::MapBounds(const Rect& rect) const {
  // Absolute values add up the extents whatever the direction of the axes: a quarter turn makes 4
  // by 2 into 2 by 4.
  const Vec2 size{std::abs(AxisX.X) * rect.Width + std::abs(AxisY.X) * rect.Height,
                  std::abs(AxisX.Y) * rect.Width + std::abs(AxisY.Y) * rect.Height};
  return Rect::Around(MapPoint(rect.Center()), size);
}

Vec2 Affine::Scale() const { return {std::hypot(AxisX.X, AxisX.Y), std::hypot(AxisY.X, AxisY.Y)}; }

float Affine::RotationDegrees() const { return Degrees(std::atan2(AxisX.Y, AxisX.X)); }

bool Affine::IsFlat() const { return std::abs(Determinant(*this)) < 1e-8f; }

Affine Affine::Inverse() const {
  if (IsFlat()) return Translation(Origin * -1);
  const float factor = 1 / Determinant(*this);
  Affine inverse{Vec2{AxisY.Y, -AxisX.Y} * factor, Vec2{-AxisY.X, AxisX.X} * factor, {}};
  // The axes are inverted first, then used to undo the move: scale 2 with origin 6 gives scale 0.5
  // with origin -3.
  inverse.Origin = inverse.MapVector(Origin) * -1;
  return inverse;
}

}  // namespace baize
