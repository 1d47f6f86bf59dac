/*
 * Rebuilds the whole list at each call: the old rows go first, then each outcome gets a clone of
 * the template showing its value.
 */
#include "tables/number_digit/digit/result_history_list.h"

#include "tables/common/history_rows.h"

namespace baize {

void ResultHistoryList::Fill(const std::vector<HistoryEntry>& history, const TextLabel* row_template) const {
  RemoveRows(*Container);
  if (!row_template) return;
  for (const RoundOutcome& outcome : LatestOutcomes(history, MaxItems)) {
    row_template->GetNode().CloneInto(*Container).Get<TextLabel>()->SetText(outcome.Value);
  }
}

}  // namespace baize
