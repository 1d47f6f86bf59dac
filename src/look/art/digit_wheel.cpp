/*
 * Draws the digit wheel as separate sprites, which DigitWheelSprite stacks into one picture. The
 * rim, the rotor and the hub are drawn around the axle at the origin, with 0 degrees at the top
 * and degrees growing clockwise, so a digit's sector is described once at the top and turned into
 * place. SectorSprite shifts that origin for the pieces that hold just the top sector. The radii
 * are shared, so that the pieces fit when they are laid over one another.
 */
#include "look/art/digit_wheel.h"

#include <fmt/core.h>

#include "look/art/assets.h"
#include "look/palette.h"
#include "look/svg/svg.h"
#include "look/type.h"

namespace baize {
namespace {

constexpr float kRimRadius = 372;
// Midway between the rotor at 320 and the rim at 372.
constexpr float kLampRadius = 346;
constexpr float kRotorRadius = 320;
constexpr float kPegRadius = 305;
constexpr float kDigitRadius = 240;
constexpr float kHubRadius = 120;
constexpr float kEmblemSize = 160;
constexpr float kHalfSector = kWheelDigitDegrees / 2;
// The pointer stands out above the rim.
constexpr float kWheelBleed = 30;

constexpr Brush kStudFill = Brush::Radial({{0, kIvory}, {0.45f, kBrass}, {1, kBrassDark}}, {0.38f, 0.34f}, 0.7f);

// One gradient around a disc, which at this size is far quicker to rasterise than Svg::Shadow's layers.
void DrawRoundShadow(Svg& svg, float radius, const ShadowStyle& shadow) {
  const float inner = radius - shadow.Drop;
  const float outer = radius + shadow.Blur;
  const Brush fade = Brush::Radial({{inner / outer, kBlack.WithAlpha(shadow.Opacity)},
                                    {(inner + outer) / 2 / outer, kBlack.WithAlpha(shadow.Opacity / 3)},
                                    {1, kBlack.WithAlpha(0)}});
  // The ring's hole is narrower than the disc by twice the drop, so it still ends under the disc
  // after the shift. For the rim it is 372 - 20 = 352, and moved down by 10 it reaches 362 at the
  // bottom. The disc has to be drawn afterwards to cover it.
  svg.Moved({0, shadow.Drop}, [&] { svg.Draw(RingShape(inner - shadow.Drop, outer), {fade}); });
}

// Starts 2 inside the hub's radius, so that the hub covers the inner edge once it is placed on
// top.
Shape TopSector() { return SectorShape(kHubRadius - 2, kRotorRadius - 2, -kHalfSector, kHalfSector); }

void DrawDigit(Svg& svg, int digit, Color ink, Color trim) {
  svg.Text(std::to_string(digit), {0, -kDigitRadius}, SansFont(92, kSemiBold), ink);
  // Upside down, a six and a nine would pass for each other.
  if (digit == 6 || digit == 9) svg.Draw(BoxShape(Rect::Around({0, 47 - kDigitRadius}, {40, 6}), 3), {ink});
  svg.Draw(DiamondShape({0, -160}, {6, 9}), {trim});
}

void DrawPeg(Svg& svg, float degrees) {
  const Vec2 place = Polar(kPegRadius, degrees);
  svg.Draw(CircleShape(place, 10), {kBlack.WithAlpha(0.3f)}).Draw(CircleShape(place, 8), {kStudFill});
}

// The drawing is made around the axle; the sprite holds just the top sector of it.
Sprite SectorSprite(std::string name, float bleed, const std::function<void(Svg&)>& draw) {
  Svg svg = Svg::Centered({216, 216}, bleed);
  // Puts the axle 216 below the sprite's centre. The sector's lowest corners, 118 out at 18
  // degrees, then lie 216 - 112 = 104 below the centre, within the canvas's 108.
  return svg.Moved({0, kLitSectorDistance}, [&] { draw(svg); }).ToSprite(std::move(name));
}

}  // namespace

Color DigitGround(int digit) { return digit % 2 ? kClaret : Color::FromHex(0x172521); }

Vec2 WheelLampPlace(int lamp) { return Polar(kLampRadius, 360.0f * static_cast<float>(lamp) / kWheelLampCount); }

Sprite DigitWheelRimSprite() {
  Svg svg = Svg::Round(kDigitWheelDiameter / 2, kWheelBleed);
  DrawRoundShadow(svg, kRimRadius, {.Blur = 22, .Drop = 10, .Opacity = 0.5f});
  // The ring starts at 314, under the rotor's sectors, which end at 318, so no gap opens between
  // the two.
  svg.Draw(RingShape(kRotorRadius - 6, kRimRadius), {kInkFill}).Draw(CircleShape({}, kRimRadius), Stroke(kBrassRim, 7));
  svg.Draw(CircleShape({}, kRimRadius - 8), Stroke(kBrassHairline, 1));
  svg.Draw(CircleShape({}, kRotorRadius + 3), Stroke(kBrassRim, 7));
  for (int lamp = 1; lamp < kWheelLampCount; ++lamp) {
    svg.Draw(CircleShape(WheelLampPlace(lamp), 7), {Color::FromHex(0x5C4A22), kBrassDark});
  }
  return svg.ToSprite("digit-wheel-rim");
}

Sprite DigitRotorSprite() {
  constexpr Brush kDish = Brush::Radial({{0.36f, kBlack.WithAlpha(0.5f)},
                                         {0.5f, kBlack.WithAlpha(0.14f)},
                                         {0.76f, kBlack.WithAlpha(0)},
                                         {0.93f, kBlack.WithAlpha(0.06f)},
                                         {1, kBlack.WithAlpha(0.35f)}});
  Svg svg = Svg::Round(kRotorRadius);
  const auto for_each_digit = [&svg](const std::function<void(int)>& draw) {
    for (int digit = 0; digit < kWheelDigits; ++digit) {
      svg.Turned(kWheelDigitDegrees * static_cast<float>(digit), [&] { draw(digit); });
    }
  };
  // The digits are gone through twice. A line and its peg sit on the border with the next sector,
  // which would paint over half of them in a single pass, and the dish's shade would dim the
  // digits too.
  for_each_digit([&svg](int digit) { svg.Draw(TopSector(), {DigitGround(digit)}); });
  svg.Draw(CircleShape({}, kRotorRadius - 2), {kDish});
  for_each_digit([&svg](int digit) {
    svg.Draw(LineShape(Polar(kHubRadius, kHalfSector), Polar(kRotorRadius - 3, kHalfSector)), Stroke(kBrass, 3));
    DrawPeg(svg, kHalfSector);
    DrawDigit(svg, digit, kIvory, kBrass);
  });
  return svg.ToSprite("digit-rotor");
}

Sprite DigitHubSprite() {
  constexpr int kMarks = 60;
  Svg svg = Svg::Round(kHubRadius + 4, kShadowBleed);
  DrawRoundShadow(svg, kHubRadius, {.Blur = 18, .Drop = 3, .Opacity = 0.55f});
  svg.Draw(CircleShape({}, kHubRadius), {Brush::Radial({{0, kFelt}, {1, kWell}}), kBrassRim, 8});
  svg.Draw(CircleShape({}, 102), Stroke(kBrassLine, 1));
  for (int mark = 0; mark < kMarks; ++mark) {
    // Marks are 6 degrees apart, and those at 0, 30, 60 and so on start further in, at 88.
    const bool major = mark % 5 == 0;
    const float degrees = 360.0f * static_cast<float>(mark) / kMarks;
    svg.Draw(LineShape(Polar(major ? 88 : 94, degrees), Polar(99, degrees)),
             major ? Stroke(kBrassLight, 2) : Stroke(kBrassLine, 1));
  }
  return svg.ToSprite("digit-hub");
}

Sprite LitSectorSprite(int digit) {
  return SectorSprite(fmt::format("lit-sector-{}", digit), 0, [digit](Svg& svg) {
    svg.Draw(TopSector(), {kCardFill, kBrass, 3});
    // The lit sector covers half of the rotor's peg on either side, so both are drawn again on
    // top.
    for (const float side : {-kHalfSector, kHalfSector}) DrawPeg(svg, side);
    DrawDigit(svg, digit, digit % 2 ? kClaret : kEbony, kClaret);
  });
}

Sprite SectorHaloSprite() {
  constexpr Vec2 kBeamRadii{22, 104};
  return SectorSprite("sector-halo", kBeamRadii.X, [&](Svg& svg) {
    constexpr Brush kBeam =
        Brush::Radial({{0, kBrassLight}, {0.5f, kBrassLight.WithAlpha(0.4f)}, {1, kBrassLight.WithAlpha(0)}});
    for (const float side : {-kHalfSector, kHalfSector}) {
      // The beam runs along the sector's side: centred 216 out with a half length of 104, it spans
      // 112 to 320.
      svg.Turned(side, [&] { svg.Draw(EllipseShape({0, -kLitSectorDistance}, kBeamRadii), {kBeam}); });
    }
  });
}

Sprite DigitPointerSprite() {
  constexpr Vec2 kTop{0, -30};
  constexpr Vec2 kLeft{-27, -4};
  constexpr Vec2 kRight{27, -4};
  constexpr Vec2 kTip{0, 72};
  // The canvas reaches as far above the pin as the tip lies below it, which keeps the pin at the
  // sprite's centre.
  Svg svg = Svg::Centered({2 * kRight.X, 2 * kTip.Y}, 12);
  const Shape outline = PolygonShape({kTop, kRight, kTip, kLeft});
  svg.Shadow(outline, {.Blur = 6, .Drop = 3, .Opacity = 0.5f}).Draw(outline, {kBrassLight});
  svg.Draw(PolygonShape({kTop, kRight, kTip}), {Color::FromHex(0xB08842)}).Draw(outline, Stroke(kBrassDark));
  return svg.Draw(DiamondShape({}, {10, 15}), {kClaretFill, kBrassDark, 1}).ToSprite("digit-pointer");
}

Sprite LitLampSprite() {
  constexpr float kGlowRadius = 24;
  constexpr Brush kGlow = Brush::Radial(
      {{0.25f, kBrassLight.WithAlpha(0.7f)}, {0.55f, kBrassLight.WithAlpha(0.18f)}, {1, kBrassLight.WithAlpha(0)}});
  return Svg::Round(kGlowRadius)
      .Draw(CircleShape({}, kGlowRadius), {kGlow})
      .Draw(CircleShape({}, 8), {Brush::Radial({{0.3f, kWhite}, {1, Color::FromHex(0xFFEDB8)}})})
      .ToSprite("lit-lamp");
}

Sprite HubEmblemSprite(std::string name, float degrees) {
  Svg svg = Svg::Round(kEmblemSize / 2);
  svg.Turned(degrees, [&svg] { svg.Place(AssetSprite("ornaments/compass-star"), svg.Bounds()); });
  return svg.ToSprite(std::move(name));
}

Sprite DigitWheelSprite(int digit) {
  Svg svg = Svg::Round(kDigitWheelDiameter / 2, kWheelBleed);
  svg.PlaceAt(DigitWheelRimSprite());
  for (int lamp = 1; lamp < kWheelLampCount; lamp += 2) svg.PlaceAt(LitLampSprite(), WheelLampPlace(lamp));
  // Turning back by the digit's own angle brings it to the top: digit 3 lies at 108 degrees, and
  // the rotor turns by -108.
  svg.Turned(-kWheelDigitDegrees * static_cast<float>(digit), [&] { svg.PlaceAt(DigitRotorSprite()); });
  svg.PlaceAt(LitSectorSprite(digit), {0, -kLitSectorDistance});
  // Comes after the lit sector, whose inner end it hides.
  svg.PlaceAt(DigitHubSprite());
  svg.PlaceAt(HubEmblemSprite("emblem", 0));
  // Hung at 366, the pointer has its tip at 366 - 72 = 294, further in than the pegs at 305. Its
  // head reaches 396, which the bleed of 30 beyond 376 holds.
  svg.PlaceAt(DigitPointerSprite(), {0, -kDigitPointerDistance});
  return svg.ToSprite(fmt::format("digit-wheel-{}", digit));
}

}  // namespace baize
