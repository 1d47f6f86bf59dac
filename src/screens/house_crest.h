// What greets the player on the way in: the bordered felt, and the medallion with the wordmark.
#pragma once

#include "engine/scene/node.h"

namespace baize {

// As CreateFeltCanvas, with a brass border around the screen.
Node& CreateBorderedCanvas();

// Gives the row of the four suits under the wordmark.
Node& AddHouseCrest(Node& parent, Vec2 center);

}  // namespace baize
