// What the histories share that make their rows anew from a template.
#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "session/records.h"

namespace baize {

// The container is empty at once, although destroyed nodes live until the end of the frame.
void RemoveRows(Node& container);

// The end of a history that comes newest first, turned to end with the newest. A missing outcome reads as a dash.
std::vector<RoundOutcome> LatestOutcomes(const std::vector<HistoryEntry>& history, int count);

}  // namespace baize
