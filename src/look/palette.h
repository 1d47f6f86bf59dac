// The colours and fills of the house: green felt, dark ink, brass and ivory.
#pragma once

#include "engine/core/color.h"
#include "look/svg/brush.h"

namespace baize {

// Holds the shared colours and gradient fills as compile-time constants for the drawing code to
// use as brushes. Some lines and fills are derived from a named colour and follow it when it
// changes, while others spell out their own values and have to be retuned by hand. A derived
// constant must stand below the one it uses.
inline constexpr Color kFeltLight = Color::FromHex(0x17654A);
inline constexpr Color kFelt = Color::FromHex(0x0E4935);
inline constexpr Color kFeltDark = Color::FromHex(0x05231A);
// The centre sits a little above the middle. The farthest corners are the bottom ones, sqrt(0.5² +
// 0.52²) = 0.72 away in shares of the box, so the darkest green is reached just there.
inline constexpr Brush kFeltFill =
    Brush::Radial({{0, kFeltLight}, {0.55f, kFelt}, {1, kFeltDark}}, {0.5f, 0.48f}, 0.72f);

inline constexpr Color kInk = Color::FromHex(0x13211D);
inline constexpr Color kInkDark = Color::FromHex(0x0B1412);
inline constexpr Brush kInkFill = Brush::Vertical(kInk, kInkDark);
inline constexpr Brush kRaisedInkFill = Brush::Vertical(Color::FromHex(0x1E302A), Color::FromHex(0x15231F));
inline constexpr Color kWell = Color::FromHex(0x060C0A);
inline constexpr Color kScrim = Color::FromHex(0x020806, 0.75f);

inline constexpr Color kBrass = Color::FromHex(0xC9A45C);
inline constexpr Color kBrassLight = Color::FromHex(0xEBD49A);
inline constexpr Color kBrassDark = Color::FromHex(0x8A6A2F);
// This line and the hairline are kBrass at part opacity, so the ground beneath tints them.
inline constexpr Color kBrassLine = kBrass.WithAlpha(0.55f);
inline constexpr Color kBrassHairline = kBrass.WithAlpha(0.22f);
// The ground of whatever is switched on or chosen.
inline constexpr Color kBrassShade = Color::FromHex(0x3A3620);
inline constexpr Brush kBrassFill =
    Brush::Vertical({{0, kBrassLight}, {0.55f, Color::FromHex(0xCFAB62)}, {1, Color::FromHex(0xB08842)}});
// For rims and rings, which catch the light from the top left.
inline constexpr Brush kBrassRim =
    Brush::Linear({0, 0}, {1, 1}, {{0, kBrassLight}, {0.35f, kBrass}, {0.6f, kBrassDark}, {1, kBrassLight}});

inline constexpr Color kIvory = Color::FromHex(0xF4EDDA);
inline constexpr Color kLampLight = Color::FromHex(0xFFF6D6);
inline constexpr Color kMutedText = Color::FromHex(0xA9B5A6);
inline constexpr Color kDisabledText = Color::FromHex(0x66766D);
inline constexpr Color kTextOnBrass = Color::FromHex(0x1B1506);
inline constexpr Color kRedText = Color::FromHex(0xF2505F);

inline constexpr Color kClaret = Color::FromHex(0x9B1F35);
// The ends are literals on either side of kClaret, so changing kClaret leaves this fill as it is.
inline constexpr Brush kClaretFill = Brush::Vertical(Color::FromHex(0xA9263D), Color::FromHex(0x771527));
inline constexpr Color kEbony = Color::FromHex(0x14191A);
inline constexpr Color kZeroGreen = Color::FromHex(0x14804F);
inline constexpr Brush kCardFill = Brush::Vertical(Color::FromHex(0xFFFBF0), Color::FromHex(0xEDE3CA));

}  // namespace baize
