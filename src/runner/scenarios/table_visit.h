// The steps that the walk-through and the bet session have in common, bound to the table that they are visiting.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

#include "runner/checks/checks.h"
#include "runner/checks/waits.h"
#include "runner/probes/view_probes.h"
#include "runner/scenarios/table_controls.h"

namespace baize::runner {

class TableVisit {
 public:
  explicit TableVisit(const TableControls& controls)
      : Controls(controls),
        Label(controls.Table.Label),
        SceneName(controls.Table.SceneName),
        PrepareStep(controls.Prepare),
        UnblockStep(controls.Unblock) {}

 protected:
  std::string Labelled(std::string_view text) const { return fmt::format("{}: {}", Label, text); }
  bool Verify(bool holds, std::string_view claim) const { return CheckTable(holds, Labelled(claim)); }

  Routine PressAndPollRoutine(int seconds_left) const { return CollectUntilFreshBettingRoutine(Label, seconds_left); }
  Routine PrepareRoutine() const { return DelegateStepRoutine(PrepareStep); }
  Routine UnblockRoutine() const { return DelegateStepRoutine(UnblockStep); }

  // Gives the stake total after the pause.
  static RoutineOf<std::string> StakeRoutine(Step stake, double pause = 0.3) {
    co_await DelegateStepRoutine(stake);
    co_await Seconds(pause);
    co_return GetViewStakeText();
  }

  const TableControls& Controls;
  const std::string_view Label;
  const std::string_view SceneName;
  const Step PrepareStep;
  const Step UnblockStep;
};

}  // namespace baize::runner
