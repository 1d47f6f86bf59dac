/*
 * Clears a history's rows and picks the outcomes that fill the new ones.
 */
#include "tables/common/history_rows.h"

#include <algorithm>

namespace baize {

void RemoveRows(Node& container) {
  while (!container.Children().empty()) {
    Node& row = *container.Children().back();
    // A destroyed row would stay a child for now, and the loop would never end.
    row.SetParent(*container.Parent(), Keep::LocalPlace);
    row.Destroy();
  }
}

std::vector<RoundOutcome> LatestOutcomes(const std::vector<HistoryEntry>& history, int count) {
  std::vector<RoundOutcome> outcomes;
  // With three entries and a count of 5, age runs 2, 1, 0.
  for (int age = std::min(count, static_cast<int>(history.size())) - 1; age >= 0; --age) {
    outcomes.push_back(history[age].Outcome.value_or(RoundOutcome{.Value = "–"}));
  }
  return outcomes;
}

}  // namespace baize
