// The generated ornaments that several screens share.
#pragma once

#include "engine/paint/sprite.h"

namespace baize {

// A brass rule that fades towards its ends, with a diamond in the middle, or one on each side of a gap for a title.
Sprite FlourishSprite(float width, float title_gap = 0);

// A ring of fine woven lines, as on a banknote. It is white, to be tinted or placed with a brush.
Sprite GuillocheSprite(float inner_radius, float outer_radius, int waves);

// The name of the house in brass, at a font size.
Sprite WordmarkSprite(float font_size);

}  // namespace baize
