/*
 * Turns geometry into SVG path data, kept as text in a Shape. Boxes, circles, ellipses and arches
 * all go through RoundedBox, while lines, polygons and diamonds are built from a list of points.
 * Rings, sectors and arcs are drawn around the origin from angles. The small helpers at the top
 * each return one path command, and an arc command continues from wherever the path has got to.
 */
#include "look/svg/shape.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace baize {
namespace {

std::string Pair(Vec2 point) { return fmt::format("{:.2f} {:.2f}", point.X, point.Y); }
std::string MoveTo(Vec2 point) { return "M" + Pair(point); }
std::string LineTo(Vec2 point) { return "L" + Pair(point); }

// SVG needs two flags to choose among the arcs that join two points: the first picks the one
// longer than a half turn, the second the clockwise one. A sweep of -270 gives 1 and 0.
std::string ArcTo(Vec2 point, Vec2 radii, float sweep_degrees) {
  return fmt::format("A{} 0 {:d} {:d} {}", Pair(radii), std::abs(sweep_degrees) > 180, sweep_degrees > 0, Pair(point));
}

// The path must already stand at from_degrees. A full turn cannot be drawn in one call, because
// SVG leaves out an arc that ends where it starts.
std::string ArcAroundOrigin(float radius, float from_degrees, float to_degrees) {
  return ArcTo(Polar(radius, to_degrees), {radius, radius}, to_degrees - from_degrees);
}

// Quarter turns, because the centre of a half turn wanders far when its ends are rounded.
Shape RoundedBox(const Rect& box, Vec2 top_radii, Vec2 bottom_radii) {
  const auto [left, top] = box.Min();
  const auto [right, bottom] = box.Max();
  const auto corner = [](Vec2 from, Vec2 to, Vec2 radii) {
    return LineTo(from) + (radii.X > 0 ? ArcTo(to, radii, 90) : "");
  };
  // Runs clockwise from the end of the top left corner. A corner with no radius is just a line to
  // its point, and in an ellipse the straight sides shrink to nothing.
  return {MoveTo({left + top_radii.X, top}) +
          corner({right - top_radii.X, top}, {right, top + top_radii.Y}, top_radii) +
          corner({right, bottom - bottom_radii.Y}, {right - bottom_radii.X, bottom}, bottom_radii) +
          corner({left + bottom_radii.X, bottom}, {left, bottom - bottom_radii.Y}, bottom_radii) +
          corner({left, top + top_radii.Y}, {left + top_radii.X, top}, top_radii) + "Z"};
}

}  // namespace

// With y pointing down, 0 degrees is straight up and angles grow clockwise, so 90 lies to the
// right.
Vec2 Polar(float radius, float degrees) {
  return Vec2{std::sin(Radians(degrees)), -std::cos(Radians(degrees))} * radius;
}

Shape BoxShape(const Rect& box, float corner_radius) {
  // Keeps opposite corners from overlapping: a box of 100 by 40 with a radius of 30 gets 20, which
  // makes its ends round.
  const float radius = std::min({corner_radius, box.Width / 2, box.Height / 2});
  return RoundedBox(box, {radius, radius}, {radius, radius});
}

Shape CircleShape(Vec2 center, float radius) { return EllipseShape(center, {radius, radius}); }

Shape EllipseShape(Vec2 center, Vec2 radii) { return RoundedBox(Rect::Around(center, radii * 2), radii, radii); }

Shape DiamondShape(Vec2 center, Vec2 radii) {
  const Vec2 across{radii.X, 0};
  const Vec2 down{0, radii.Y};
  return PolygonShape({center - down, center + across, center + down, center - across});
}

// Two quarter turns of half the width meet at the middle of the top, so the box must be at least
// half as high as it is wide.
Shape ArchShape(const Rect& box) { return RoundedBox(box, {box.Width / 2, box.Width / 2}, {}); }

Shape LineShape(Vec2 from, Vec2 to) { return PolylineShape({from, to}); }

Shape PolylineShape(const std::vector<Vec2>& points) {
  Shape shape;
  for (const Vec2 point : points) shape.Path += shape.Path.empty() ? MoveTo(point) : LineTo(point);
  return shape;
}

Shape PolygonShape(const std::vector<Vec2>& corners) { return {PolylineShape(corners).Path + "Z"}; }

Shape RingShape(float inner_radius, float outer_radius) {
  // The inner edge runs the other way round, which makes it a hole.
  Shape ring{CircleShape({}, outer_radius).Path + MoveTo(Polar(inner_radius, 360))};
  // Counts down, so each sweep is -90 and the arc runs anticlockwise, against the outer circle.
  for (float degrees = 360; degrees > 0; degrees -= 90)
    ring.Path += ArcAroundOrigin(inner_radius, degrees, degrees - 90);
  return {ring.Path + "Z"};
}

Shape SectorShape(float inner_radius, float outer_radius, float from_degrees, float to_degrees) {
  // Goes back from the end angle to the start. With an inner radius of 0 the sector is a slice
  // whose tip is the origin, and no arc is needed.
  const std::string inner_edge = inner_radius > 0 ? ArcAroundOrigin(inner_radius, to_degrees, from_degrees) : "";
  return {ArcShape(outer_radius, from_degrees, to_degrees).Path + LineTo(Polar(inner_radius, to_degrees)) + inner_edge +
          "Z"};
}

Shape ArcShape(float radius, float from_degrees, float to_degrees) {
  return {MoveTo(Polar(radius, from_degrees)) + ArcAroundOrigin(radius, from_degrees, to_degrees)};
}

}  // namespace baize
