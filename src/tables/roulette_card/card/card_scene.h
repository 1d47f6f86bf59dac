// The scene of the card table.
#pragma once

namespace baize {

void BuildCardScene();

}  // namespace baize
