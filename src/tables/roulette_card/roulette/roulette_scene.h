// The scene of the roulette table.
#pragma once

namespace baize {

void BuildRouletteScene();

}  // namespace baize
