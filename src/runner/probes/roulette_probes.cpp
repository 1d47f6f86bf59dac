/*
 * Reads the roulette table's history, wheel, collect button and winning light as strings and
 * flags. Single objects are found by name through the object probes, while the history and the
 * wheel are reached through their components. GetWinnerStep combines two of the other probes, so
 * it depends on the exact markers they return.
 */
#include "runner/probes/roulette_probes.h"

#include <vector>

#include "engine/core/strings.h"
#include "runner/input/finders.h"
#include "runner/probes/view_probes.h"
#include "tables/common/table_names.h"
#include "tables/roulette_card/roulette/roulette_game_view.h"
#include "tables/roulette_card/roulette/roulette_names.h"

namespace baize::runner {

RouletteSnapshot GetRouletteHistorySnapshot() {
  std::vector<std::string> cells;
  if (const auto* history = FindComponent<RouletteResultHistory>()) {
    for (const auto& cell : history->Container->Children()) {
      const Text* text = cell->GetInChildren<Text>();
      // A cell without a text still adds an entry, so HistoryCount equals the number of children
      // in the container.
      cells.push_back(text ? text->Content : kMissingMarker);
    }
  }
  RouletteSnapshot seen{cells.size(), Join(cells, " "), GetTextOf(kBalanceTextName), GetTextOf(kWinTextName),
                        GetViewTimerText()};
  // Built last, from the fields already filled, so that the summary cannot differ from them.
  seen.Summary =
      fmt::format("countdown {}, balance {}, win {}, latest {}", seen.Countdown, seen.Balance, seen.Win, seen.History);
  return seen;
}

std::string GetWheelRotationSum() {
  const auto* player = FindComponent<SpineResultPlayer>();
  if (!player || !player->Skeleton) return kNoSkeletonMarker;
  double sum = 0;
  for (int bone = 0; bone < std::ssize(player->Skeleton->Data().Bones); ++bone)
    sum += player->Skeleton->WorldRotation(bone);
  return FormatAlpha(sum);
}

std::string GetWheelHubSprite() { return GetSpriteName(kWheelHubName); }

bool GetButtonState() { return IsInteractable(FindOn<Button>(kCollectButtonName)); }

std::string GetResultLightAlpha() { return GetImageAlpha(fmt::format("{}{}", kLightNamePrefix, kWinningSpotKey)); }

std::string GetCollectMarkerState() { return GetChildState(kCollectButtonName, kHighlightName); }

// The light counts as on only when its alpha reads "1.00". At "0.50" with the marker "on" the two
// are out of step.
std::string GetWinnerStep() {
  return StepMarker(GetCollectMarkerState() == kActiveMarker, GetResultLightAlpha() == kFullAlphaText);
}

}  // namespace baize::runner
