// The hand-written SVGs of the assets folder, which are compiled into the program.
#pragma once

#include <string_view>
#include <vector>

#include "engine/paint/sprite.h"

namespace baize {

// The name is the file's path in the folder without its ending, such as "icons/undo". An unknown name throws.
// Icons, suits and ornaments are white, so that a tint colours them; only the compass star has colours of its own.
const Sprite& AssetSprite(std::string_view name);

std::vector<std::string_view> AssetNames();

}  // namespace baize
