// Draws generated art, back to front, as an SVG Tiny document and hands it over as a sprite.
//
//   Svg svg = Svg::Round(100, kShadowBleed);
//   svg.Shadow(CircleShape({}, 100)).Draw(CircleShape({}, 100), {kInkFill, kBrass});
//   for (int i = 0; i < 10; ++i) {
//     svg.Turned(36 * i, [&] { svg.Text(std::to_string(i), {0, -80}, SansFont(24), kIvory); });
//   }
//   return svg.ToSprite("dial");
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/paint/font.h"
#include "engine/paint/sprite.h"
#include "look/svg/brush.h"
#include "look/svg/shape.h"

namespace baize {

struct ShadowStyle {
  float Blur = 12;
  float Drop = 5;
  float Opacity = 0.35f;
};

// Room enough for the default shadow.
inline constexpr float kShadowBleed = 18;

class Svg {
 public:
  using Drawing = std::function<void()>;

  // The origin is at the top left. Whatever reaches further outside the size than the bleed is cut off.
  explicit Svg(Vec2 size, float bleed = 0);
  // The origin is in the middle.
  static Svg Centered(Vec2 size, float bleed = 0);
  static Svg Round(float radius, float bleed = 0) { return Centered({2 * radius, 2 * radius}, bleed); }

  // Without the bleed.
  const Rect& Bounds() const { return bounds_; }

  Svg& Draw(const Shape& shape, const ShapeStyle& style);
  // Both go under the shape, so draw them first. They reach their blur or reach beyond its edge.
  Svg& Shadow(const Shape& shape, const ShadowStyle& shadow = {});
  Svg& Glow(const Shape& shape, Color color, float reach);
  // A glow for an opaque box that is several times quicker to rasterise, for what first shows in mid-animation.
  Svg& BoxGlow(const Rect& box, float corner_radius, Color color, float reach);

  // One line with its capitals and figures centred on the point. SVG Tiny has no tracking.
  Svg& Text(std::string_view text, Vec2 center, const Font& font, const Brush& fill);

  // Another sprite, stretched over the box. The brush takes the place of an icon's white.
  Svg& Place(const Sprite& sprite, const Rect& box, const Brush& tint = kWhite);
  // The same, at the sprite's own size.
  Svg& PlaceAt(const Sprite& sprite, Vec2 center = {}, const Brush& tint = kWhite);

  // What the drawing draws is scaled, turned clockwise and then moved.
  Svg& Group(Vec2 position, float degrees, Vec2 scale, const Drawing& drawing);
  Svg& Moved(Vec2 offset, const Drawing& drawing) { return Group(offset, 0, {1, 1}, drawing); }
  Svg& Turned(float degrees, const Drawing& drawing) { return Group({}, degrees, {1, 1}, drawing); }

  Sprite ToSprite(std::string name) const;

 private:
  std::string PaintOf(const Brush& brush);
  std::string Attributes(std::string_view property, const Brush& brush);
  void Define(std::string_view definition);

  Rect bounds_;
  float bleed_;
  // One element to a line.
  std::string body_;
};

}  // namespace baize
