/*
 * Paints the pictures of the lobby tiles as vector drawings turned into sprites. The four game
 * tiles begin with DrawTile, which supplies the panel, the arched window and its ornament, and
 * then add their own wheel or cards and a row of small pieces. Later strokes cover earlier ones,
 * so the order of calls is part of each picture. Titles are not drawn here; they are labels laid
 * over the sprite.
 */
#include "screens/lobby/tile_art.h"

#include "look/art/assets.h"
#include "look/art/cards.h"
#include "look/art/chips.h"
#include "look/art/digit_wheel.h"
#include "look/art/number_rings.h"
#include "look/art/ornaments.h"
#include "look/art/roulette_wheel.h"
#include "look/art/surfaces.h"
#include "look/metrics.h"
#include "look/palette.h"
#include "look/svg/svg.h"
#include "look/type.h"

namespace baize {
namespace {

constexpr Rect kWindow{20, 20, 320, 496};
constexpr float kMiddle = kTileSize.X / 2;
// The wheel spans 110 to 390 in height, which leaves the row of keys, from 420 to 488, clear below
// it.
constexpr Rect kWheelBox = Rect::Around({kMiddle, 250}, {280, 280});
// The chips, keys and balls stand in a row under the wheel.
constexpr float kRowY = 454;
// Keys are 64 wide and balls 66, so neighbours stand 12 or 10 apart.
constexpr float kRowPitch = 76;
// The stacks rest 20 above the window's lower edge, which lies at 20 + 496 = 516.
constexpr float kChipFloor = 496;

// The drawing is returned unfinished, so that each tile can go on from it. The shadow bleed is a
// margin around the tile for the panel's shadow.
Svg DrawTile() {
  constexpr Brush kWindowFelt = Brush::Radial({{0, kFeltLight}, {1, Color::FromHex(0x0A3526)}}, {0.5f, 0.5f}, 0.62f);
  Svg svg(kTileSize, kShadowBleed);
  svg.Place(PanelSprite(kTileSize), svg.Bounds())
      .Draw(BoxShape(svg.Bounds(), kPanelRadius), Stroke(kBrassLine))
      .Draw(ArchShape(kWindow), {kWindowFelt, kBrass})
      .Draw(ArchShape(kWindow.Inset(9)), Stroke(kBrassHairline, 1))
      .Place(AssetSprite("ornaments/sparkle"), Rect::Around({kMiddle, 66}, {28, 28}), kBrass);
  return svg;
}

void DrawStack(Svg& svg, float offset, int value, int count) {
  const Sprite stack = ChipStackSprite(value, count);
  // The centre is raised by half the stack's height, so stacks of different heights share a floor:
  // one 60 high is centred at 466.
  svg.PlaceAt(stack, {kMiddle + offset, kChipFloor - stack.Size().Y / 2});
}

void DrawKey(Svg& svg, float offset, std::string_view digit, const ShapeStyle& style, Color ink) {
  const Vec2 center{kMiddle + offset, kRowY};
  svg.Draw(BoxShape(Rect::Around(center, {64, 68}), 10), style).Text(digit, center, SansFont(36, kBold), ink);
}

void DrawBall(Svg& svg, float offset, std::string_view digit) {
  // The bright centre lies up and to the left of the middle, which makes the flat disc look round.
  constexpr Brush kBall =
      Brush::Radial({{0, kWhite}, {0.6f, kIvory}, {1, Color::FromHex(0xB9B096)}}, {0.38f, 0.32f}, 0.75f);
  const Vec2 center{kMiddle + offset, kRowY};
  svg.Shadow(CircleShape(center, 33), {.Blur = 5, .Drop = 3})
      .Draw(CircleShape(center, 33), {kBall})
      .Draw(CircleShape(center, 26), Stroke(kClaret))
      .Text(digit, center, SansFont(34, kBold), kEbony);
}

// The cards of a fan turn about a point below them.
void DrawFannedCard(Svg& svg, float degrees, int rank, Suit suit) {
  constexpr Vec2 kHinge{kMiddle, 480};
  // Coordinates in the group count from the hinge, so an upright card is centred at 480 - 232 =
  // 248 and reaches from 150 to 346. Turning the group swings the card along an arc.
  const Rect card = Rect::Around({0, -232}, {140, 196});
  svg.Group(kHinge, degrees, {1, 1}, [&] { svg.Place(CardFaceSprite(rank, suit), card); });
}

}  // namespace

Sprite RouletteTileSprite() {
  Svg svg = DrawTile();
  svg.Place(RouletteWheelSprite(17), kWheelBox);
  DrawStack(svg, -kRowPitch, 100, 3);
  DrawStack(svg, kRowPitch, 10, 2);
  // The middle stack comes last, so it stands in front of its neighbours where they overlap.
  DrawStack(svg, 0, 5, 4);
  return svg.ToSprite("tile-roulette");
}

Sprite DigitTileSprite() {
  Svg svg = DrawTile();
  svg.Place(DigitWheelSprite(7), kWheelBox);
  DrawKey(svg, -kRowPitch, "6", {kInkFill, kBrassLine}, kIvory);
  // The lit key shows the 7 that is passed to the wheel above; change the two together.
  DrawKey(svg, 0, "7", {kBrassFill}, kTextOnBrass);
  DrawKey(svg, kRowPitch, "8", {kInkFill, kBrassLine}, kIvory);
  return svg.ToSprite("tile-digits");
}

Sprite NumberTileSprite() {
  Svg svg = DrawTile();
  // The three balls below repeat these digits in the same order.
  svg.Place(NumberRingsSprite("147"), kWheelBox);
  DrawBall(svg, -kRowPitch, "1");
  DrawBall(svg, 0, "4");
  DrawBall(svg, kRowPitch, "7");
  return svg.ToSprite("tile-numbers");
}

Sprite CardTileSprite() {
  Svg svg = DrawTile();
  // Drawn from left to right, so each card overlaps the one before it; the chips follow and lie in
  // front of the fan.
  DrawFannedCard(svg, -13, 12, Suit::Clubs);
  DrawFannedCard(svg, 0, 13, Suit::Hearts);
  DrawFannedCard(svg, 13, 1, Suit::Spades);
  DrawStack(svg, -42, 500, 4);
  DrawStack(svg, 42, 1000, 2);
  return svg.ToSprite("tile-cards");
}

Sprite ComingSoonTileSprite() {
  constexpr Color kFaintLine = kBrass.WithAlpha(0.3f);
  constexpr Vec2 kEmblemCenter{kMiddle, 270};
  // This tile does without DrawTile and its panel, so a margin of one line width is enough for the
  // border.
  Svg svg(kTileSize, kLineWidth);
  return svg.Draw(BoxShape(svg.Bounds(), kPanelRadius), {kInkDark.WithAlpha(0.55f), kFaintLine})
      .Draw(ArchShape(kWindow), Stroke(kBrassHairline))
      .PlaceAt(GuillocheSprite(76, 116, 12), kEmblemCenter, kFaintLine)
      .PlaceAt(AssetSprite("ornaments/hourglass"), kEmblemCenter, kBrass.WithAlpha(0.85f))
      .ToSprite("tile-coming-soon");
}

}  // namespace baize
