// Builds the row of tiles and the game list that opens their tables.
#pragma once

#include "engine/scene/node.h"

namespace baize {

void AddGameTiles(Node& canvas);

}  // namespace baize
