/*
 * Rebuilds the strip of results from scratch: the old rows go, and each of the latest outcomes
 * gets a filled-in clone of the template.
 */
#include "tables/roulette_card/roulette/roulette_result_history.h"

#include "engine/scene/clone_map.h"
#include "tables/common/history_rows.h"

namespace baize {

void RouletteHistoryItem::Set(std::string_view value, std::string_view colour_key) {
  Label->Content = value;
  // Any key other than red leaves the value white.
  Label->Tint = colour_key == kRedKey ? RedColour : kWhite;
}

void RouletteHistoryItem::Relink(const CloneMap& copies) { copies.Relink(Label); }

void RouletteResultHistory::Build(const std::vector<HistoryEntry>& history, const RouletteHistoryItem& item_template) {
  RemoveRows(*Container);
  for (const RoundOutcome& outcome : LatestOutcomes(history, MaxItems)) {
    item_template.GetNode().CloneInto(*Container).Get<RouletteHistoryItem>()->Set(outcome.Value, outcome.Colour);
  }
}

}  // namespace baize
