/*
 * Draws a resting and a lit sprite for each kind of lobby button, which the screen swaps when one
 * is pressed. Both looks of a pair share their outline, so the button seems to light up without
 * moving.
 */
#include "screens/lobby/press_looks.h"

#include "look/metrics.h"
#include "look/palette.h"
#include "look/svg/svg.h"

namespace baize {
namespace {

constexpr float kGlowReach = 8;
constexpr Color kGlow = kBrassLight.WithAlpha(0.45f);
constexpr float kMedallionRadius = 30;

// Both looks reserve the same glow margin, so their sprites are equal in size. A clear glow marks
// the resting look and selects its name.
Sprite MedallionSprite(const Sprite& emblem, const Brush& ground, const Brush& figure, Color glow) {
  Svg svg = Svg::Round(kMedallionRadius, kGlowReach);
  const Shape rim = CircleShape({}, kMedallionRadius);
  return svg.Glow(rim, glow, kGlowReach)
      .Draw(rim, {ground, kBrass})
      .Draw(CircleShape({}, kMedallionRadius - 4), Stroke(kBrassHairline, 1))
      .Place(emblem, svg.Bounds().Inset(14), figure)
      .ToSprite(glow == kClear ? "medallion" : "medallion-lit");
}

}  // namespace

PressLooks ButtonSheen(Vec2 size) {
  constexpr Brush kSheen = Brush::Vertical({{0, kWhite.WithAlpha(0.05f)}, {0.5f, kWhite.WithAlpha(0)}});
  Svg released(size);
  Svg pressed(size, kGlowReach);
  // One edge, measured on the sprite without a glow margin, serves both looks and keeps them
  // aligned.
  const Shape edge = BoxShape(released.Bounds().Inset(1), kControlRadius);
  return {released.Draw(edge, {kSheen}).ToSprite("sheen"),
          pressed.Glow(edge, kGlow, kGlowReach).Draw(edge, Stroke(kBrassLight, 2)).ToSprite("sheen-lit")};
}

PressLooks Medallion(const Sprite& emblem) {
  // Pressing swaps the roles: a brass emblem on dark ink becomes a dark emblem on brass.
  return {MedallionSprite(emblem, kRaisedInkFill, kBrassFill, kClear),
          MedallionSprite(emblem, kBrassFill, kTextOnBrass, kGlow)};
}

}  // namespace baize
