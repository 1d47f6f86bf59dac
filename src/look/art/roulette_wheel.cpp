/*
 * Draws a roulette wheel as layers that can move against each other: a bowl, a rotor with pockets,
 * cone and turret, a ball, a hub with lamps, and a glint. The Draw functions paint around the
 * origin into their caller's drawing, and their order decides what covers what. The public
 * functions build their sprites at the first call and then hand out the same ones, except
 * RouletteWheelSprite, which composes a new picture of the wheel at rest on a pocket. The order,
 * colours and labels of the pockets come from roulette_pockets.
 */
#include "look/art/roulette_wheel.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "look/art/assets.h"
#include "look/art/roulette_pockets.h"
#include "look/palette.h"
#include "look/svg/svg.h"
#include "look/type.h"

namespace baize {
namespace {

// The rings, from the outside in.
constexpr float kRimRadius = kRouletteWheelDiameter / 2 - 2;
constexpr float kBowlRadius = 236;
constexpr float kRotorRadius = 202;
constexpr float kPocketsRadius = 165;
constexpr float kConeRadius = 130;
constexpr float kHubRadius = 34;
constexpr float kDomeRadius = 19;
// The frame's sprite is centred midway across a pocket, at (202 + 130) / 2 = 166. The build stops
// here when a radius changes and kPocketFrameRadius does not follow.
static_assert(kPocketFrameRadius == (kRotorRadius + kConeRadius) / 2);

constexpr float kBallRadius = 9.5f;
constexpr float kArmLength = 84;
constexpr int kDeflectorCount = 8;
constexpr int kConeSegments = 8;
constexpr int kLampCount = 12;
// Has to divide kLampCount, so that the lit lamps stay evenly spread: 12 / 4 lights three in a
// frame, 120 degrees apart.
constexpr int kLampFrameCount = 4;
constexpr int kGlintFrameCount = 30;
constexpr float kHubBleed = 8;

constexpr Color kWoodLight = Color::FromHex(0x7E4226);
constexpr Color kWood = Color::FromHex(0x5A2818);
constexpr Color kWoodDark = Color::FromHex(0x30120C);
constexpr Brush kBrassDome = Brush::Radial({{0, kLampLight}, {0.4f, kBrass}, {1, kBrassDark}}, {0.38f, 0.34f}, 0.7f);

// The wheel is rasterised anew as its zoom begins. Rings rather than discs, and gradients rather than stacked shadows,
// keep that frame short.
void DrawShade(Svg& svg, Vec2 center, float hidden_radius, float radius) {
  // The gradient starts at the ring's inner edge, because nothing is drawn inside hidden_radius.
  // Whatever casts the shade has to cover that hole.
  const Brush shade = Brush::Radial({{hidden_radius / radius, kBlack.WithAlpha(0.6f)}, {1, kClear}});
  svg.Moved(center, [&] { svg.Draw(RingShape(hidden_radius, radius), {shade}); });
}

void DrawRim(Svg& svg) {
  constexpr Brush kRimFill = Brush::Radial({{0.9f, kWoodDark}, {0.935f, kWoodLight}, {0.97f, kWood}, {1, kWoodDark}});
  constexpr Brush kVarnish = Brush::Linear(
      {0.15f, 0.1f}, {0.85f, 0.9f},
      {{0, kWhite.WithAlpha(0.14f)}, {0.4f, kWhite.WithAlpha(0)}, {0.6f, kClear}, {1, kBlack.WithAlpha(0.3f)}});
  const Shape rim = RingShape(kBowlRadius - 1, kRimRadius);
  svg.Draw(rim, {kRimFill}).Draw(rim, {kVarnish}).Draw(RingShape(kRimRadius - 2, kRimRadius + 2), {kBrassRim});
}

void DrawTrack(Svg& svg) {
  constexpr Brush kTrackFill = Brush::Radial({{0.85f, Color::FromHex(0x090B09)},
                                              {0.92f, Color::FromHex(0x1A1A15)},
                                              {0.965f, Color::FromHex(0x34322A)},
                                              {1, Color::FromHex(0x11110E)}});
  svg.Draw(RingShape(kRotorRadius - 4, kBowlRadius), {kTrackFill});
  // Straddles the border at 236 to hide where the track meets the rim.
  svg.Draw(RingShape(kBowlRadius - 1, kBowlRadius + 1.5f), {kBrassRim});
  for (int deflector = 0; deflector < kDeflectorCount; ++deflector) {
    const Vec2 radii = deflector % 2 == 0 ? Vec2{4, 7} : Vec2{10, 4};
    svg.Turned((deflector + 0.5f) * 360 / kDeflectorCount, [&] {
      svg.Draw(DiamondShape({0, -kDeflectorRadius - 1}, radii), {kBrassFill});
    });
  }
}

Color PaintOf(PocketColor color) {
  return color == PocketColor::Green ? kZeroGreen : color == PocketColor::Red ? Color::FromHex(0xA9263D) : kEbony;
}

void DrawPockets(Svg& svg) {
  constexpr float kHalf = kPocketDegrees / 2;
  constexpr Brush kDepth = Brush::Radial({{kConeRadius / kPocketsRadius, kBlack.WithAlpha(0.55f)},
                                          {0.88f, kBlack.WithAlpha(0.18f)},
                                          {1, kBlack.WithAlpha(0.5f)}});
  for (const int pocket : kWheelOrder) {
    svg.Turned(DegreesOfPocket(pocket), [&] {
      svg.Draw(SectorShape(kConeRadius, kRotorRadius, -kHalf, kHalf), {PaintOf(ColorOfPocket(pocket))});
      svg.Text(PocketLabel(pocket), {0, -(kRotorRadius + kPocketsRadius) / 2 - 1}, SansFont(18, kBold), kIvory);
    });
  }
  svg.Draw(RingShape(kConeRadius, kPocketsRadius), {kDepth, kBrass});
  // The borders wait until the pockets and the shade are done: the next pocket would paint over
  // half of a line, and the shade would darken its inner part.
  for (const int pocket : kWheelOrder) {
    const float degrees = DegreesOfPocket(pocket) + kHalf;
    svg.Draw(LineShape(Polar(kConeRadius, degrees), Polar(kRotorRadius, degrees)), Stroke(kBrass, 1.2f));
  }
  svg.Draw(CircleShape({}, kRotorRadius), Stroke(kBrass, 3));
}

// The rotor is lit evenly from all sides, because its light turns with it.
void DrawCone(Svg& svg) {
  constexpr Brush kConeFill = Brush::Radial({{0.2f, kWoodLight}, {0.75f, kWood}, {1, kWoodDark}});
  constexpr float kSegment = 360.0f / kConeSegments;
  svg.Draw(CircleShape({}, kConeRadius), {kConeFill});
  for (int segment = 0; segment < kConeSegments; ++segment) {
    const Color veneer = kBlack.WithAlpha(segment % 2 == 0 ? 0.12f : 0.01f);
    // Segments are centred on multiples of 45 degrees, so the turret's arms at 45, 135, 225 and
    // 315 lie along the middle of every second one.
    svg.Draw(SectorShape(kHubRadius, kConeRadius, (segment - 0.5f) * kSegment, (segment + 0.5f) * kSegment),
             {veneer, kBrassHairline, 0.8f});
  }
  svg.Draw(CircleShape({}, kConeRadius - 22), Stroke(kBrassHairline, 0.8f));
  svg.Draw(CircleShape({}, kConeRadius), Stroke(kBrass, 3));
}

void DrawTurret(Svg& svg) {
  constexpr Brush kArmFill = Brush::Horizontal({{0, kBrassDark}, {0.45f, kBrassLight}, {1, kBrassDark}});
  constexpr ShapeStyle kContactShade = Stroke(kBlack.WithAlpha(0.25f), 4);
  const Shape arm = PolygonShape({{-7, 0}, {-3.5f, -kArmLength}, {3.5f, -kArmLength}, {7, 0}});
  const Shape knob = CircleShape({0, -kArmLength}, 9.5f);
  DrawShade(svg, {}, kHubRadius + 4, kHubRadius + 18);
  svg.Draw(CircleShape({}, kHubRadius + 8), {kBrassDark, kBrass});
  for (const float degrees : {45.0f, 135.0f, 225.0f, 315.0f}) {
    svg.Turned(degrees, [&] {
      // Both shades go under both fills, so that neither part draws a dark line across the other
      // where the knob joins the arm. Half of the stroke's width of 4 shows outside the shape.
      svg.Draw(arm, kContactShade).Draw(knob, kContactShade).Draw(arm, {kArmFill}).Draw(knob, {kBrassDome});
    });
  }
}

// Without a phase the lamps are out.
Sprite HubSprite(std::optional<int> phase) {
  constexpr float kLampRadius = 2.6f;
  Svg svg = Svg::Round(kHubRadius, kHubBleed);
  svg.Shadow(CircleShape({}, kHubRadius), {.Blur = 4, .Drop = 2})
      .Draw(CircleShape({}, kHubRadius), {kBrassRim, kBrassDark, 1});
  svg.Draw(CircleShape({}, kHubRadius - 2.5f), {kBrassFill});
  for (int lamp = 0; lamp < kLampCount; ++lamp) {
    const Shape bulb = CircleShape(Polar((kHubRadius + kDomeRadius) / 2 - 1, 360.0f * lamp / kLampCount), kLampRadius);
    // An empty optional equals no number, so without a phase no lamp is lit. In phase 1 the lit
    // ones are lamps 1, 5 and 9.
    const bool lit = phase == lamp % kLampFrameCount;
    if (lit) svg.Glow(bulb, kWhite.WithAlpha(0.9f), 5);
    svg.Draw(bulb, {lit ? kWhite : kClaret, lit ? kLampLight : kBrassDark, 0.8f});
  }
  svg.Draw(CircleShape({}, kDomeRadius), {kBrassDome, kBrassDark, 1});
  return svg.ToSprite(phase ? "roulette-hub-" + std::to_string(*phase) : "roulette-hub");
}

// The star keeps turning, and flares once in every quarter turn.
Sprite GlintSprite(int frame) {
  const float share = static_cast<float>(frame) / kGlintFrameCount;
  // The sixth power keeps the flare short: the size is 14 at frame 0, about 22 at frame 10 and 34
  // at frame 15, and then falls back in the same way.
  const float size = Lerp(14.0f, 34.0f, std::pow(std::sin(share * std::numbers::pi_v<float>), 6.0f));
  Svg svg = Svg::Round(kHubRadius);
  // The 30 frames share out one quarter turn, so frame 29 leads on to frame 0 without a jump as
  // long as the star looks the same after a quarter turn.
  svg.Group({-6, -7}, 90 * share, {1, 1}, [&] {
    svg.Place(AssetSprite("ornaments/sparkle"), Rect::Around({}, {size, size}), kWhite.WithAlpha(0.9f));
  });
  return svg.ToSprite("roulette-glint-" + std::to_string(frame));
}

template <typename MakeFrame>
std::vector<Sprite> MakeFrames(int count, MakeFrame make_frame) {
  std::vector<Sprite> frames;
  for (int frame = 0; frame < count; ++frame) frames.push_back(make_frame(frame));
  return frames;
}

}  // namespace

// The sprite is a local static, drawn at the first call and kept until the program ends, so the
// reference can be held on to. The other functions here that return references work the same way.
const Sprite& RouletteBowlSprite() {
  static const Sprite sprite = [] {
    Svg svg = Svg::Round(kRouletteWheelDiameter / 2, kShadowBleed);
    // Moved down by 5, the hole comes within 3 of the rim's edge at the bottom and so stays hidden
    // under it.
    DrawShade(svg, {0, 5}, kRimRadius - 8, kRimRadius + 14);
    DrawRim(svg);
    DrawTrack(svg);
    return svg.ToSprite("roulette-bowl");
  }();
  return sprite;
}

const Sprite& RouletteRotorSprite() {
  static const Sprite sprite = [] {
    Svg svg = Svg::Round(kRotorRadius, 3);
    // Nothing is to show through where the pockets meet.
    svg.Draw(CircleShape({}, kRotorRadius), {kEbony});
    DrawPockets(svg);
    DrawCone(svg);
    DrawTurret(svg);
    return svg.ToSprite("roulette-rotor");
  }();
  return sprite;
}

const Sprite& RouletteBallSprite() {
  constexpr Brush kBallFill =
      Brush::Radial({{0, kWhite}, {0.55f, kIvory}, {1, Color::FromHex(0xA79F8A)}}, {0.38f, 0.34f}, 0.7f);
  static const Sprite sprite = Svg::Round(kBallRadius, 6)
                                   .Shadow(CircleShape({}, kBallRadius), {.Blur = 3, .Drop = 2, .Opacity = 0.6f})
                                   .Draw(CircleShape({}, kBallRadius), {kBallFill})
                                   .ToSprite("roulette-ball");
  return sprite;
}

const Sprite& PocketFrameSprite() {
  static const Sprite sprite = [] {
    const Shape pocket = SectorShape(kConeRadius, kRotorRadius, -kPocketDegrees / 2, kPocketDegrees / 2);
    Svg svg = Svg::Centered({2 * Polar(kRotorRadius, kPocketDegrees / 2).X, kRotorRadius - kConeRadius}, 8);
    // Puts the wheel's centre 166 below the sprite's, so that the pocket at the top of the wheel
    // lies in the middle of the canvas.
    svg.Moved({0, kPocketFrameRadius}, [&] {
      svg.Glow(pocket, kBrassLight.WithAlpha(0.5f), 6).Draw(pocket, {kWhite.WithAlpha(0.06f), kLampLight, 2.5f});
    });
    return svg.ToSprite("roulette-pocket-frame");
  }();
  return sprite;
}

const Sprite& RouletteHubSprite() {
  static const Sprite sprite = HubSprite(std::nullopt);
  return sprite;
}

const std::vector<Sprite>& RouletteHubLampFrames() {
  static const std::vector<Sprite> frames = MakeFrames(kLampFrameCount, HubSprite);
  return frames;
}

const std::vector<Sprite>& RouletteGlintFrames() {
  static const std::vector<Sprite> frames = MakeFrames(kGlintFrameCount, GlintSprite);
  return frames;
}

Sprite RouletteWheelSprite(int pocket) {
  Svg svg = Svg::Round(kRouletteWheelDiameter / 2, kShadowBleed);
  svg.PlaceAt(RouletteBowlSprite());
  // Brings the pocket to the top, where the ball lies: 28 is second in the order, 9.47 degrees
  // clockwise from the zero, so the rotor turns back by that much.
  svg.Turned(-DegreesOfPocket(pocket), [&] { svg.PlaceAt(RouletteRotorSprite()); });
  svg.PlaceAt(RouletteBallSprite(), {0, -kBallRestRadius});
  // Placed after the rotor to cover the middle, where the arms meet, and outside the turn, so that
  // the dome's highlight stays at the upper left.
  svg.PlaceAt(RouletteHubSprite());
  return svg.ToSprite("roulette-wheel-" + PocketLabel(pocket));
}

}  // namespace baize
