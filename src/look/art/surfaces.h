// The grounds that everything else lies on, each drawn for the size that it is shown at.
#pragma once

#include "engine/paint/sprite.h"
#include "look/svg/brush.h"

namespace baize {

// A rounded box whose line lies inside its size.
Sprite BoxSprite(Vec2 size, float corner_radius, const ShapeStyle& style);

Sprite FeltSprite(Vec2 size);
Sprite PanelSprite(Vec2 size);
Sprite DialogSprite(Vec2 size);
Sprite WellSprite(Vec2 size, float corner_radius);

}  // namespace baize
