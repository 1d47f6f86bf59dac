// The digit table's wheel, in the pieces that move against each other and as one picture.
#pragma once

#include <string>

#include "engine/core/color.h"
#include "engine/paint/sprite.h"

namespace baize {

inline constexpr int kWheelDigits = 10;
inline constexpr float kDigitWheelDiameter = 752;
// Digit d lies d times this far clockwise from the top of the rotor. A peg stands between every two.
inline constexpr float kWheelDigitDegrees = 36;

// Odd digits lie on claret and even ones on ink, on the wheel and in the history.
Color DigitGround(int digit);

// These three are centred on the axle: the rim with its lamps out, the part that turns, and what lies over that.
Sprite DigitWheelRimSprite();
Sprite DigitRotorSprite();
Sprite DigitHubSprite();

// A digit's sector in ivory, and a glow along its sides. Both are upright, with their centre that far above the axle.
Sprite LitSectorSprite(int digit);
Sprite SectorHaloSprite();
inline constexpr float kLitSectorDistance = 216;

// Centred on the pin that it swings around.
Sprite DigitPointerSprite();
inline constexpr float kDigitPointerDistance = 366;

// The lamps count clockwise from the top, where the pointer takes the place of lamp 0. Places have y pointing down.
inline constexpr int kWheelLampCount = 30;
Vec2 WheelLampPlace(int lamp);
Sprite LitLampSprite();

// The star on the hub, turned clockwise. It looks the same after every quarter turn.
Sprite HubEmblemSprite(std::string name, float degrees);

// The whole, at rest on a digit.
Sprite DigitWheelSprite(int digit);

}  // namespace baize
