// Finds the items that two frames have in common.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/paint/draw_list.h"

namespace baize {

// For each item of the new frame, the index of the same item in the old one, if it is there. The indexes ascend, so
// the matched items lie over one another as they did, and only where the other items are can the picture differ.
std::vector<std::optional<std::size_t>> MatchItems(const DrawList& before, const DrawList& after);

}  // namespace baize
