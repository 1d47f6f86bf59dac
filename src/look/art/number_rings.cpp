/*
 * Draws three rings of digits around a hub and stacks them into one picture for a result. kBands
 * holds the radii, colours and type sizes, and RingDigitDistance derives from it where the digits
 * stand, both on a ring and for the lit digit laid over it. NumberRingsSprite works upwards from
 * the base: the rings with their lit digits, then the hub, then the window.
 */
#include "look/art/number_rings.h"

#include <fmt/core.h>

#include "look/art/assets.h"
#include "look/palette.h"
#include "look/svg/svg.h"
#include "look/type.h"

namespace baize {
namespace {

struct Band {
  float Inner;
  float Outer;
  Color Ground;
  Color Alternate;
  float FontSize;
};

// The bands touch: the inner radius of one is the outer radius of the next, and the last ends at
// the hub's 54. Changing one radius means changing its neighbour.
constexpr Band kBands[kRingCount] = {
    {144, 192, Color::FromHex(0x8C1C31), Color::FromHex(0x7A1629), 32},
    {98, 144, Color::FromHex(0x1A2A26), Color::FromHex(0x121E1B), 30},
    {54, 98, kFeltLight, Color::FromHex(0x12563E), 27},
};
constexpr float kRimRadius = 201;
constexpr float kHubRadius = 54;
constexpr float kHalfSector = kRingDigitDegrees / 2;

Shape TopSector(float inner, float outer) { return SectorShape(inner, outer, -kHalfSector, kHalfSector); }

}  // namespace

float RingDigitDistance(int ring) { return (kBands[ring].Inner + kBands[ring].Outer) / 2; }

Sprite RingsBaseSprite() {
  Svg svg = Svg::Round(kRingsDiameter / 2, kShadowBleed);
  const Shape rim = CircleShape({}, kRimRadius);
  return svg.Shadow(rim).Draw(rim, {kInkDark, kBrassRim, 6}).ToSprite("rings-base");
}

Sprite RingSprite(int ring) {
  const Band& band = kBands[ring];
  Svg svg = Svg::Round(band.Outer + 2);
  // Nothing is to show through where the sectors meet.
  svg.Draw(RingShape(band.Inner, band.Outer), {band.Ground});
  for (int digit = 0; digit < 10; ++digit) {
    svg.Turned(kRingDigitDegrees * static_cast<float>(digit), [&] {
      svg.Draw(TopSector(band.Inner, band.Outer), {digit % 2 ? band.Alternate : band.Ground, kBrassLine, 1});
      svg.Text(std::to_string(digit), {0, -RingDigitDistance(ring)}, SansFont(band.FontSize, kRegular), kIvory);
    });
  }
  return svg.Draw(CircleShape({}, band.Outer), Stroke(kBrass, 2)).ToSprite(fmt::format("ring-{}", ring));
}

Sprite LitDigitSprite(int ring, int digit) {
  const Band& band = kBands[ring];
  // The 20 makes room for the sector's inner corners, which hang lower than its middle. In ring 0
  // they lie 168 - 144 * cos 18 = 31 below the centre, more than the band's half of 24 but within
  // the canvas's 34.
  Svg svg = Svg::Centered({2 * Polar(band.Outer, kHalfSector).X + 4, band.Outer - band.Inner + 20});
  svg.Moved({0, RingDigitDistance(ring)}, [&] { svg.Draw(TopSector(band.Inner, band.Outer), {kCardFill, kBrass, 2}); });
  svg.Text(std::to_string(digit), {}, SansFont(band.FontSize + 6, kBold), kTextOnBrass);
  return svg.ToSprite(fmt::format("lit-{}-{}", ring, digit));
}

Sprite RingsHubSprite() {
  Svg svg = Svg::Round(kHubRadius + 3);
  svg.Draw(CircleShape({}, kHubRadius), {Brush::Radial({{0, kInk}, {1, kWell}}), kBrassRim, 4});
  return svg.Place(AssetSprite("ornaments/compass-star"), Rect::Around({}, {84, 84})).ToSprite("rings-hub");
}

Sprite RingsWindowSprite() {
  Svg svg = Svg::Centered({128, 164});
  svg.Moved({0, kRingsWindowDistance}, [&] {
    // Starts at 56, where the hub's brass edge ends.
    svg.Draw(TopSector(kHubRadius + 2, kBands[0].Outer), Stroke(kBrassLight, 2.5f));
    const Shape pointer = PolygonShape({{-13, -209}, {13, -209}, {0, -186}});
    svg.Draw(pointer, {kBrassFill, kBrassDark, 1});
  });
  return svg.ToSprite("rings-window");
}

Sprite NumberRingsSprite(std::string_view result) {
  Svg svg = Svg::Round(kRingsDiameter / 2, kShadowBleed);
  svg.PlaceAt(RingsBaseSprite());
  for (int ring = 0; ring < kRingCount; ++ring) {
    // Expects the characters '0' to '9', and at() throws when there are fewer than three. For
    // "472" the rings turn by -144, -252 and -72.
    const int digit = result.at(ring) - '0';
    svg.Turned(-kRingDigitDegrees * static_cast<float>(digit), [&] { svg.PlaceAt(RingSprite(ring)); });
    svg.PlaceAt(LitDigitSprite(ring, digit), {0, -RingDigitDistance(ring)});
  }
  svg.PlaceAt(RingsHubSprite());
  svg.PlaceAt(RingsWindowSprite(), {0, -kRingsWindowDistance});
  return svg.ToSprite(fmt::format("rings-{}", result));
}

}  // namespace baize
