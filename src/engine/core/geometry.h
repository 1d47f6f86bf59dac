// Points, rectangles and affine maps of the plane.
#pragma once

#include <numbers>

namespace baize {

struct Vec2 {
  float X = 0;
  float Y = 0;

  bool operator==(const Vec2&) const = default;
};

constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.X + b.X, a.Y + b.Y}; }
constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.X - b.X, a.Y - b.Y}; }
constexpr Vec2 operator*(Vec2 a, Vec2 b) { return {a.X * b.X, a.Y * b.Y}; }
constexpr Vec2 operator*(Vec2 v, float factor) { return {v.X * factor, v.Y * factor}; }

// Exact at both ends, so that whatever is animated comes to rest on the very value it was sent to.
template <typename T>
constexpr T Lerp(T from, T to, float share) {
  return from * (1 - share) + to * share;
}

constexpr float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
constexpr float Degrees(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

// Every scene is laid out on a canvas of this size, which is scaled to the window.
inline constexpr Vec2 kCanvasSize{2340, 1080};

// X and Y are the corner with the lowest coordinates, whichever way y points.
struct Rect {
  float X = 0;
  float Y = 0;
  float Width = 0;
  float Height = 0;

  constexpr Vec2 Min() const { return {X, Y}; }
  constexpr Vec2 Max() const { return {X + Width, Y + Height}; }
  constexpr Vec2 Size() const { return {Width, Height}; }
  constexpr Vec2 Center() const { return {X + Width / 2, Y + Height / 2}; }
  constexpr bool IsEmpty() const { return Width <= 0 || Height <= 0; }
  constexpr bool Contains(Vec2 p) const { return p.X >= X && p.X < X + Width && p.Y >= Y && p.Y < Y + Height; }
  constexpr Rect Inset(float margin) const { return {X + margin, Y + margin, Width - 2 * margin, Height - 2 * margin}; }
  Rect Intersection(const Rect& other) const;

  static constexpr Rect Around(Vec2 center, Vec2 size) {
    return {center.X - size.X / 2, center.Y - size.Y / 2, size.X, size.Y};
  }

  bool operator==(const Rect&) const = default;
};

// Maps a point p to AxisX * p.X + AxisY * p.Y + Origin.
struct Affine {
  Vec2 AxisX{1, 0};
  Vec2 AxisY{0, 1};
  Vec2 Origin;

  // Scales, then turns from the x axis towards the y axis, then moves.
  static Affine FromPose(Vec2 position, float degrees, Vec2 scale);
  static constexpr Affine Translation(Vec2 offset) { return {.Origin = offset}; }

  constexpr Vec2 MapVector(Vec2 v) const { return AxisX * v.X + AxisY * v.Y; }
  constexpr Vec2 MapPoint(Vec2 p) const { return MapVector(p) + Origin; }
  Rect MapBounds(const Rect& rect) const;

  Vec2 Scale() const;
  float RotationDegrees() const;

  // A flat map, such as a scale of zero, has no inverse; Inverse then only undoes the move.
  bool IsFlat() const;
  Affine Inverse() const;

  bool operator==(const Affine&) const = default;
};

constexpr Affine operator*(const Affine& outer, const Affine& inner) {
  return {outer.MapVector(inner.AxisX), outer.MapVector(inner.AxisY), outer.MapPoint(inner.Origin)};
}

}  // namespace baize
