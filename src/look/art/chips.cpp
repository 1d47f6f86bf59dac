/*
 * Draws casino chips as vector pictures: flat, selected, as a blank badge and as a stack seen from
 * the side. DrawBody paints the face around the origin for all of them, in the colours that
 * DenominationOf looks up, and DrawValue adds the number to the flat chips. A stack is the same
 * face squashed to half its height, above one DrawEdge for each chip.
 */
#include "look/art/chips.h"

#include <algorithm>
#include <string>

#include "look/art/assets.h"
#include "look/palette.h"
#include "look/svg/svg.h"
#include "look/type.h"

namespace baize {
namespace {

struct Denomination {
  int Value;
  Color Body;
  Color Marks = kIvory;
};

constexpr Denomination kDenominations[] = {
    {1, Color::FromHex(0xE6DEC8), Color::FromHex(0x3F5B52)},
    {5, Color::FromHex(0xB02A3E)},
    {10, Color::FromHex(0x2A62A8)},
    {25, Color::FromHex(0x2B8A57)},
    {50, Color::FromHex(0xCC6A28)},
    {100, Color::FromHex(0x23282B)},
    {500, Color::FromHex(0x6B3F9A)},
    {1000, Color::FromHex(0xD2A437)},
    {5000, Color::FromHex(0x1B8790)},
    {10000, Color::FromHex(0xB9588A)},
};

constexpr int kMarkCount = 8;
constexpr float kMarkDegrees = 16;
constexpr float kRadius = kChipDiameter / 2;
constexpr float kSelectedRadius = 41;
constexpr float kRingRadius = 47;
constexpr float kChipBleed = 16;
constexpr ShadowStyle kChipShadow{.Blur = 4, .Drop = 2, .Opacity = 0.45f};
constexpr float kStackTilt = 0.5f;
constexpr float kChipThickness = 7.5f;

// Keeps the last entry that is not above the value, so the table has to stay in rising order: 30
// passes 1, 5, 10 and 25 and ends on 25. A value below 1 gets the first entry.
const Denomination& DenominationOf(double value) {
  const Denomination* found = kDenominations;
  for (const Denomination& denomination : kDenominations) {
    if (denomination.Value <= value) found = &denomination;
  }
  return *found;
}

void DrawBody(Svg& svg, const Denomination& chip, float radius, float center_share) {
  svg.Draw(CircleShape({}, radius), {chip.Body});
  for (int mark = 0; mark < kMarkCount; ++mark) {
    const float degrees = 360.0f * mark / kMarkCount;
    svg.Draw(SectorShape(radius * 0.79f, radius, degrees - kMarkDegrees / 2, degrees + kMarkDegrees / 2), {chip.Marks});
  }
  svg.Draw(CircleShape({}, radius), {Brush::Vertical(kWhite.WithAlpha(0.1f), kBlack.WithAlpha(0.14f))});
  // This line lies between the centre and the marks, which start at 0.79, so a center_share of
  // 0.72 or more would run it into them.
  svg.Draw(CircleShape({}, radius * (center_share + 0.07f)), Stroke(chip.Marks.WithAlpha(0.4f), 1));
  svg.Draw(CircleShape({}, radius * center_share), {kCardFill, kBlack.WithAlpha(0.25f), 1});
}

// Longer values are set smaller, so that each fills the centre.
void DrawValue(Svg& svg, int value, float center_radius) {
  const std::string text = std::to_string(value);
  // One or two digits stay at the cap of 1.04, as 2.62 / 2 is 1.31. A value of 1000 gets 2.62 / 4
  // = 0.655 of the centre's radius.
  const float size = center_radius * std::min(1.04f, 2.62f / static_cast<float>(text.size()));
  svg.Text(text, {}, SansFont(size, kBold), kEbony);
}

Svg DrawChip(int value, float radius) {
  constexpr float kCenterShare = 0.66f;
  // The canvas follows kRadius whatever radius is drawn, which keeps the plain and the selected
  // sprite the same size.
  Svg svg = Svg::Round(kRadius, kChipBleed);
  svg.Shadow(CircleShape({}, radius), kChipShadow);
  DrawBody(svg, DenominationOf(value), radius, kCenterShare);
  svg.Draw(CircleShape({}, radius), Stroke(kWhite.WithAlpha(0.16f), 1));
  DrawValue(svg, value, radius * kCenterShare);
  return svg;
}

// One chip's side, below a face that lies at the origin.
void DrawEdge(Svg& svg, const Denomination& chip, float turn_degrees) {
  const auto band = [](float from_degrees, float to_degrees) {
    constexpr int kSteps = 16;
    std::vector<Vec2> corners(2 * (kSteps + 1));
    for (int step = 0; step <= kSteps; ++step) {
      // Degrees run clockwise from the top, so 90 to 270 is the near half. A mark around 90 spans
      // 82 to 98 and is cut to 90 to 98.
      const float degrees = std::clamp(Lerp(from_degrees, to_degrees, 1.0f * step / kSteps), 90.0f, 270.0f);
      corners[step] = Polar(kRadius, degrees) * Vec2{1, kStackTilt};
      // The lower edge is filled from the back, so the 34 corners run out along the top and return
      // along the bottom as one outline.
      corners[corners.size() - 1 - step] = corners[step] + Vec2{0, kChipThickness};
    }
    return PolygonShape(corners);
  };
  constexpr Brush kRoundness =
      Brush::Horizontal({{0, kBlack.WithAlpha(0.4f)}, {0.4f, kBlack.WithAlpha(0.1f)}, {1, kBlack.WithAlpha(0.5f)}});
  svg.Draw(band(90, 270), {chip.Body});
  for (float degrees = 90 + turn_degrees; degrees < 270; degrees += 360 / kMarkCount) {
    svg.Draw(band(degrees - kMarkDegrees / 2, degrees + kMarkDegrees / 2), {chip.Marks});
  }
  svg.Draw(band(90, 270), {kRoundness, kBlack.WithAlpha(0.35f), 0.7f});
}

}  // namespace

Sprite ChipSprite(int value) { return DrawChip(value, kRadius).ToSprite("chip-" + std::to_string(value)); }

Sprite SelectedChipSprite(int value) {
  return DrawChip(value, kSelectedRadius)
      .Glow(CircleShape({}, kRingRadius), kBrassLight.WithAlpha(0.3f), 6)
      .Draw(CircleShape({}, kRingRadius), Stroke(kBrassLight, 2.5f))
      .ToSprite("chip-selected-" + std::to_string(value));
}

Sprite BlankChipBadgeSprite(double value) {
  constexpr float kBadgeRadius = kBadgeDiameter / 2;
  constexpr float kCenterShare = 0.7f;
  Svg svg = Svg::Round(kBadgeRadius, kChipShadow.Blur + kChipShadow.Drop);
  svg.Shadow(CircleShape({}, kBadgeRadius), kChipShadow);
  DrawBody(svg, DenominationOf(value), kBadgeRadius, kCenterShare);
  svg.Draw(CircleShape({}, kBadgeRadius), Stroke(kBrassLight));
  // Named after the denomination found: 30 and 25 look the same, and both are chip-blank-25.
  return svg.ToSprite("chip-blank-" + std::to_string(DenominationOf(value).Value));
}

Sprite ChipStackSprite(int value, int count) {
  const Denomination& chip = DenominationOf(value);
  const Vec2 face{kRadius, kRadius * kStackTilt};
  const float height = kChipThickness * count;
  Svg svg({kChipDiameter, 2 * face.Y + height}, kChipBleed);
  svg.Shadow(EllipseShape(face + Vec2{0, height}, face), kChipShadow);
  // Level 0 is the top chip, and the lowest is drawn first so that the higher ones lie over it.
  // The turns go 0, 19, 38, 12 and so on, which keeps the marks from lining up; 45 is the distance
  // between two marks.
  for (int level = count - 1; level >= 0; --level) {
    svg.Moved(face + Vec2{0, kChipThickness * level}, [&] { DrawEdge(svg, chip, level * 19 % 45); });
  }
  svg.Group(face, 0, {1, kStackTilt}, [&] {
    DrawBody(svg, chip, kRadius, 0.6f);
    svg.Place(AssetSprite("ornaments/sparkle"), Rect::Around({}, {32, 32}), chip.Body);
  });
  return svg.ToSprite("chip-stack-" + std::to_string(value) + "x" + std::to_string(count));
}

}  // namespace baize
