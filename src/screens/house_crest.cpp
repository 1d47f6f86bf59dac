/*
 * Draws the house's border and medallion as vector sprites and puts the crest together from images
 * on top of them. CreateBorderedCanvas gives the canvas that AddHouseCrest can build on.
 * AddHouseCrest returns the row of suits and not the crest, so a component added to the result,
 * such as the boot scene's passing light, reaches the suits alone.
 */
#include "screens/house_crest.h"

#include <fmt/core.h>

#include "look/art/assets.h"
#include "look/art/cards.h"
#include "look/art/ornaments.h"
#include "look/svg/svg.h"
#include "look/widgets/basics.h"

namespace baize {
namespace {

constexpr float kOuterRadius = 412;
constexpr float kInnerRadius = 332;
constexpr float kSuitSize = 32;
constexpr float kSuitPitch = 56;
constexpr Suit kSuitRow[] = {Suit::Spades, Suit::Hearts, Suit::Clubs, Suit::Diamonds};

// A box with a quarter circle bitten out of each corner.
Shape NotchedBox(const Rect& box, float notch) {
  // Runs clockwise from one notch right of the top left corner. Each side is two notches shorter
  // than the box, so a width of 100 with a notch of 32 leaves a line of 36. The sweep flag of 0
  // bends the arcs inward; 1 would give ordinary rounded corners.
  return {
      fmt::format("M{0} {1} h{2} a{4} {4} 0 0 0 {4} {4} v{3} a{4} {4} 0 0 0 -{4} {4} h-{2} a{4} {4} 0 0 0 -{4} -{4} "
                  "v-{3} a{4} {4} 0 0 0 {4} -{4} Z",
                  box.X + notch, box.Y, box.Width - 2 * notch, box.Height - 2 * notch, notch)};
}

Sprite BorderSprite() {
  constexpr float kNotch = 32;
  Svg svg(kCanvasSize);
  return svg.Draw(NotchedBox(svg.Bounds().Inset(32), kNotch), Stroke(kBrass.WithAlpha(0.75f), 2))
      .Draw(NotchedBox(svg.Bounds().Inset(44), kNotch), Stroke(kBrassHairline, 1))
      .ToSprite("border");
}

// The wave pattern fills the ring between the two radii, and the hairline runs 10 inside it.
Sprite MedallionSprite() {
  constexpr int kWaves = 22;
  Svg svg = Svg::Round(kOuterRadius, kLineWidth);
  return svg.Draw(CircleShape({}, kOuterRadius), {kFeltDark.WithAlpha(0.35f)})
      .Place(GuillocheSprite(kInnerRadius, kOuterRadius, kWaves), svg.Bounds(), kBrass)
      .Draw(CircleShape({}, kInnerRadius - 10), Stroke(kBrassHairline, 1))
      .ToSprite("medallion");
}

}  // namespace

Node& CreateBorderedCanvas() {
  Node& canvas = CreateFeltCanvas();
  canvas.AddChild("Border").Add<Image>(BorderSprite());
  return canvas;
}

Node& AddHouseCrest(Node& parent, Vec2 center) {
  Node& crest = AddImageAt(parent, "Crest", center, MedallionSprite()).GetNode();
  // Positions count from the crest's top left corner, which puts the center at (412, 412).
  // Negative distances lie above it: the star's -188 gives a height of 224.
  const auto below_center = [](float distance) { return Vec2{kOuterRadius, kOuterRadius + distance}; };
  AddImage(crest, "Star", Rect::Around(below_center(-188), {112, 112}), AssetSprite("ornaments/compass-star"));
  AddImageAt(crest, "Wordmark", below_center(4), WordmarkSprite(228));
  AddImageAt(crest, "Flourish", below_center(126), FlourishSprite(420));

  Node& suits = crest.AddChild("Suits", Rect::Around(below_center(184), {std::size(kSuitRow) * kSuitPitch, kSuitSize}));
  // Each suit is centered in its pitch: the first starts at (56 - 32) / 2 = 12 and the others at
  // 68, 124 and 180. The last ends at 212 of 224, which leaves the same 12 on the right.
  Rect place{(kSuitPitch - kSuitSize) / 2, 0, kSuitSize, kSuitSize};
  for (const Suit suit : kSuitRow) {
    AddImage(suits, std::string(SuitName(suit)), place, PipSprite(suit), kBrass);
    place.X += kSuitPitch;
  }
  return suits;
}

}  // namespace baize
