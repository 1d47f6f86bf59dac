/*
 * Draws the whole cloth once as a single sprite, and a light in the shape of each box on request.
 * Both take boxes and pockets from the spot plans, so they follow a change of the geometry. Fills
 * depend on the pockets that a plan covers, not on its kind.
 */
#include "tables/roulette_card/roulette/layout_art.h"

#include <algorithm>

#include "look/art/roulette_pockets.h"
#include "look/metrics.h"
#include "look/palette.h"
#include "look/svg/svg.h"

namespace baize {
namespace {

constexpr float kZeroPointDepth = 40;
constexpr float kPlateMargin = 8;
constexpr float kClothBleed = 9;
constexpr float kLightBleed = 10;
constexpr Brush kEbonyFill = Brush::Vertical(Color::FromHex(0x1D2324), Color::FromHex(0x0F1314));
constexpr Brush kZeroFill = Brush::Vertical(Color::FromHex(0x188F59), Color::FromHex(0x116E44));

// A zero's box ends in a point.
Shape ZeroShape(const Rect& box) {
  const float neck = box.X + kZeroPointDepth;
  return PolygonShape({{neck, box.Y}, {box.Max().X, box.Y}, box.Max(), {neck, box.Max().Y}, {box.X, box.Center().Y}});
}

Shape OutlineShape() {
  const float grid = kNumberGrid.Height;
  // The left edge follows the points of both zeros. On a grid 438 high they lie at 328.5 and
  // 109.5, with the notch between them at 219.
  return PolygonShape({{kZeroPointDepth, 0},
                       {kLayoutSize.X, 0},
                       {kLayoutSize.X, grid},
                       kNumberGrid.Max(),
                       {kNumberGrid.Max().X, kLayoutSize.Y},
                       {kNumberGrid.X, kLayoutSize.Y},
                       {kNumberGrid.X, grid},
                       {kZeroPointDepth, grid},
                       {0, grid * 0.75f},
                       {kZeroPointDepth, grid * 0.5f},
                       {0, grid * 0.25f}});
}

bool IsAll(PocketColor color, const SpotPlan& plan) {
  // An empty plan would pass for every colour. Besides the single numbers, the Red and Black bets
  // pass, while dozens and columns mix colours and get no plate.
  return std::ranges::all_of(plan.Pockets, [&](int pocket) { return ColorOfPocket(pocket) == color; });
}

// A box whose numbers all have one colour shows it.
void DrawBox(Svg& svg, const SpotPlan& plan) {
  if (IsAll(PocketColor::Green, plan)) {
    svg.Draw(ZeroShape(plan.Area), {kZeroFill, kBrass});
    return;
  }
  const Shape plate = BoxShape(plan.Area.Inset(kPlateMargin), kCellRadius);
  if (IsAll(PocketColor::Red, plan)) svg.Draw(plate, {kClaretFill});
  if (IsAll(PocketColor::Black, plan)) svg.Draw(plate, {kEbonyFill});
  svg.Draw(BoxShape(plan.Area), Stroke(kBrass));
}

Sprite DrawCloth() {
  Svg svg(kLayoutSize, kClothBleed);
  // Half of this stroke, 18 wide, falls outside the outline and so fills the bleed of 9.
  svg.Draw(OutlineShape(), {kFeltDark.WithAlpha(0.3f), kFeltDark.WithAlpha(0.3f), 2 * kClothBleed});
  for (const SpotPlan& plan : SpotPlans()) {
    if (plan.Kind != SpotKind::Line) DrawBox(svg, plan);
  }
  // The outline comes last, so that it lies over the box borders that share its edge.
  return svg.Draw(OutlineShape(), Stroke(kBrassLight, 3)).ToSprite("roulette-cloth");
}

}  // namespace

const Sprite& LayoutClothSprite() {
  static const Sprite sprite = DrawCloth();
  return sprite;
}

Sprite BoxLightSprite(const SpotPlan& plan) {
  Svg svg(plan.Area.Size(), kLightBleed);
  const Rect box = svg.Bounds().Inset(4);
  const Shape edge = IsAll(PocketColor::Green, plan) ? ZeroShape(box) : BoxShape(box, kCellRadius + 3);
  svg.Glow(edge, kBrassLight.WithAlpha(0.55f), kLightBleed).Draw(edge, {kBrassLight.WithAlpha(0.2f), kLampLight, 4});
  return svg.ToSprite("roulette-box-light");
}

}  // namespace baize
