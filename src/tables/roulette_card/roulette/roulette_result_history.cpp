#include "tables/roulette_card/roulette/roulette_result_history.h"

#include <algorithm>

#include "engine/scene/clone_map.h"

namespace baize {

void RouletteHistoryItem::Set(std::string_view value, std::string_view colour_key) {
  Label->Content = value;
  Label->Tint = colour_key == kRedKey ? RedColour : kWhite;
}

void RouletteHistoryItem::Relink(const CloneMap& copies) { copies.Relink(Label); }

void RouletteResultHistory::Build(const std::vector<HistoryEntry>& history, const RouletteHistoryItem& item_template) {
  // A destroyed cell lives until the frame's end, so it leaves the strip first.
  while (!Container->Children().empty()) {
    Node& cell = *Container->Children().back();
    cell.SetParent(*Container->Parent(), Keep::LocalPlace);
    cell.Destroy();
  }
  for (int age = std::min(MaxItems, static_cast<int>(history.size())) - 1; age >= 0; --age) {
    const RoundOutcome outcome = history[age].Outcome.value_or(RoundOutcome{.Value = "–"});
    item_template.GetNode().CloneInto(*Container).Get<RouletteHistoryItem>()->Set(outcome.Value, outcome.Colour);
  }
}

}  // namespace baize
