// The outlines that generated art is made of. As in SVG, y points down; angles are degrees, clockwise from the top.
#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace baize {

struct Shape {
  // SVG path data, which may also be written by hand: Shape{"M0 0 L10 0 Q10 10 0 10 Z"}.
  std::string Path;
};

// The point at that distance and angle from the origin.
Vec2 Polar(float radius, float degrees);

Shape BoxShape(const Rect& box, float corner_radius = 0);
Shape CircleShape(Vec2 center, float radius);
Shape EllipseShape(Vec2 center, Vec2 radii);
Shape DiamondShape(Vec2 center, Vec2 radii);
// A box whose top is a half circle.
Shape ArchShape(const Rect& box);
Shape LineShape(Vec2 from, Vec2 to);
Shape PolylineShape(const std::vector<Vec2>& points);
Shape PolygonShape(const std::vector<Vec2>& corners);

// These lie around the origin.
Shape RingShape(float inner_radius, float outer_radius);
Shape SectorShape(float inner_radius, float outer_radius, float from_degrees, float to_degrees);
Shape ArcShape(float radius, float from_degrees, float to_degrees);

}  // namespace baize
