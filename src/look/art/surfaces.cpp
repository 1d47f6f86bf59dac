/*
 * Each function draws its boxes on an Svg canvas of the size asked for and returns a named sprite,
 * with any shadow laid down first so that the box covers it.
 */
#include "look/art/surfaces.h"

#include "look/metrics.h"
#include "look/palette.h"
#include "look/svg/svg.h"

namespace baize {

Sprite BoxSprite(Vec2 size, float corner_radius, const ShapeStyle& style) {
  Svg svg(size);
  // A line lies centred on the edge, so one 1.5 wide would stick out by 0.75 if the box were not
  // moved in by that much.
  const float inset = style.Line.Type() == Brush::Kind::None ? 0 : style.LineWidth / 2;
  return svg.Draw(BoxShape(svg.Bounds().Inset(inset), corner_radius), style).ToSprite("box");
}

Sprite FeltSprite(Vec2 size) {
  Svg svg(size);
  return svg.Draw(BoxShape(svg.Bounds()), {kFeltFill}).ToSprite("felt");
}

Sprite PanelSprite(Vec2 size) {
  Svg svg(size, kShadowBleed);
  const Shape outline = BoxShape(svg.Bounds(), kPanelRadius);
  return svg.Shadow(outline).Draw(outline, {kInkFill, kBrassLine}).ToSprite("panel");
}

Sprite DialogSprite(Vec2 size) {
  constexpr ShadowStyle kShadow{.Blur = 28, .Drop = 10, .Opacity = 0.55f};
  constexpr float kInnerLineInset = 12;
  // The bleed is 28 + 10 = 38, which leaves room for the drop as well as the blur.
  Svg svg(size, kShadow.Blur + kShadow.Drop);
  const Shape outline = BoxShape(svg.Bounds(), kDialogRadius);
  return svg.Shadow(outline, kShadow)
      .Draw(outline, {kInkFill, kBrass, 2})
      .Draw(BoxShape(svg.Bounds().Inset(kInnerLineInset), kSpotRadius), Stroke(kBrassHairline, 1))
      .ToSprite("dialog");
}

Sprite WellSprite(Vec2 size, float corner_radius) { return BoxSprite(size, corner_radius, {kWell, kBrassLine}); }

}  // namespace baize
