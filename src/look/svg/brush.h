// What a shape of generated art is filled or outlined with: nothing, a colour or a gradient.
#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace baize {

struct GradientStop {
  float Offset = 0;
  Color Tint;
};

// The points of a gradient are shares of the shape's bounding box, from {0, 0} at its top left to {1, 1}.
class Brush {
 public:
  enum class Kind { None, Solid, Linear, Radial };
  using StopList = std::initializer_list<GradientStop>;

  constexpr Brush() = default;
  constexpr Brush(Color color) : Brush(Kind::Solid, {{0, color}}, {}, {}) {}

  static constexpr Brush Linear(Vec2 from, Vec2 to, StopList stops) { return {Kind::Linear, stops, from, to}; }
  static constexpr Brush Vertical(StopList stops) { return Linear({0, 0}, {0, 1}, stops); }
  static constexpr Brush Vertical(Color top, Color bottom) { return Vertical({{0, top}, {1, bottom}}); }
  static constexpr Brush Horizontal(StopList stops) { return Linear({0, 0}, {1, 0}, stops); }
  static constexpr Brush Radial(StopList stops, Vec2 center = {0.5f, 0.5f}, float radius = 0.5f) {
    return {Kind::Radial, stops, center, center + Vec2{radius, 0}};
  }

  constexpr Kind Type() const { return kind_; }
  constexpr std::span<const GradientStop> Stops() const { return {stops_.data(), stop_count_}; }
  // Where the offsets 0 and 1 lie.
  constexpr Vec2 From() const { return from_; }
  constexpr Vec2 To() const { return to_; }

 private:
  static constexpr std::size_t kMaxStops = 8;

  constexpr Brush(Kind kind, StopList stops, Vec2 from, Vec2 to)
      : kind_(kind), stop_count_(std::min(stops.size(), kMaxStops)), from_(from), to_(to) {
    std::copy_n(stops.begin(), stop_count_, stops_.begin());
  }

  Kind kind_ = Kind::None;
  std::array<GradientStop, kMaxStops> stops_{};
  std::size_t stop_count_ = 0;
  Vec2 from_;
  Vec2 to_;
};

inline constexpr float kLineWidth = 1.5f;

// Lines have round caps and joins, and lie centred on the shape's edge.
struct ShapeStyle {
  Brush Fill;
  Brush Line;
  float LineWidth = kLineWidth;
};

constexpr ShapeStyle Stroke(Brush line, float width = kLineWidth) { return {.Line = line, .LineWidth = width}; }

}  // namespace baize
