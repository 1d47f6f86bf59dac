/*
 * Describes how to stake at each of the four tables, and plays a scenario over the chosen ones.
 * OnEachTableRoutine passes one table's controls at a time to the scenario, then uncovers the
 * buttons and goes back to the lobby, so that the next table starts from the same place. Steps
 * that a table does not need stay empty.
 */
#include "runner/scenarios/table_controls.h"

#include <vector>

#include "runner/input/pointer.h"
#include "runner/navigation.h"
#include "runner/options.h"
#include "runner/probes/card_probes.h"
#include "runner/probes/digit_probes.h"
#include "runner/probes/number_probes.h"
#include "runner/probes/view_probes.h"
#include "runner/scenarios/roulette_steps.h"
#include "tables/roulette_card/roulette/roulette_names.h"
#include "tables/roulette_card/roulette/roulette_panel_focus_controller.h"

namespace baize::runner {
namespace {

constexpr char kAllTables[] = "1234";

// Without a pause, so that the clicks that follow must also work while the layout moves.
void EnlargeRouletteTable() {
  // Preparing happens more than once in a round, so a panel that is collapsed already must be left
  // alone.
  if (!Required<RoulettePanelFocusController>().Collapsed) ClickByName(kCollapseButtonName);
}

// Refers to the running director's cases, so it needs a director. A step may be a plain function
// or one that gives a routine to wait for, as with the numbers.
std::vector<TableControls> AllControls() {
  return {
      {.Table = RouletteCase(),
       .Marker = TableMarker::Roulette,
       .Prepare = &EnlargeRouletteTable,
       .StakeA = [] { ClickRouletteSpot(kWinningSpotKey); },
       .StakeB = [] { ClickRouletteSpot(kLosingSpotKey); }},
      {.Table = DigitCase(),
       .Marker = TableMarker::Digits,
       .ChipIndex = 1,
       .StakeA = [] { ClickDigitKey("7"); },
       .StakeB = [] { ClickDigitKey("2"); }},
      {.Table = NumberCase(),
       .Marker = TableMarker::Numbers,
       .StakeA = [] { return SelectNumberRoutine("7"); },
       .StakeB = [] { return SelectNumberRoutine("23"); },
       .Unblock = &ClosePanelRoutine},
      {.Table = CardCase(),
       .Marker = TableMarker::Cards,
       .StakeA = [] { ClickCardSpot("R1"); },
       .StakeB = [] { ClickCardSpot("R2"); }},
  };
}

}  // namespace

// "13" takes roulette and numbers. The order and repeats of the markers change nothing, and an
// empty set takes no table.
bool TakesPart(TableMarker table, std::string_view table_set) {
  return table_set.find(static_cast<char>(table)) != table_set.npos;
}

Routine OnEachTableRoutine(Routine (*play)(const TableControls&)) {
  const std::string table_set = GetArg(kTablesOption).value_or(kAllTables);
  // Kept in this routine for as long as it runs, because the scenario holds its controls by
  // reference across its waits.
  const std::vector<TableControls> tables = AllControls();
  EnableRouletteMotion();
  for (const TableControls& controls : tables) {
    if (!TakesPart(controls.Marker, table_set)) continue;
    co_await play(controls);
    co_await OptionalStepRoutine(controls.Unblock);
    co_await ReturnToLobbyRoutine();
  }
}

}  // namespace baize::runner
