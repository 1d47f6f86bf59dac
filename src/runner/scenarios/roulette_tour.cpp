// The default scenario: one visit to the roulette table.
#include "runner/checks/checks.h"
#include "runner/checks/waits.h"
#include "runner/input/pointer.h"
#include "runner/navigation.h"
#include "runner/output.h"
#include "runner/probes/view_probes.h"
#include "runner/scenarios/roulette_scenarios.h"
#include "runner/scenarios/roulette_steps.h"
#include "runner/table_steps.h"
#include "screens/lobby/lobby_names.h"
#include "tables/common/table_names.h"
#include "tables/common/table_texts.h"
#include "tables/roulette_card/roulette/roulette_names.h"

namespace baize::runner {
namespace {

constexpr std::string_view kWinningCornerKey = "16-17-19-20";

// These three take no arguments, so that their addresses can be handed to the checks that watch a
// value over time.
std::string GetGlintSprite() { return GetSpriteName(kWheelGlintName); }
std::string GetWarningState() { return StateOf(GetMember(&GameView::TimerWarnObject)); }
std::string GetPendingMarkerState() { return GetChildState(kConfirmButtonName, kHighlightName); }

void Report(std::string_view moment) {
  Capture(fmt::format("roulette {}", moment));
  Log("Roulette {}: {}", moment, GetViewStatusLine());
}

Routine ArriveRoutine() {
  ClickTile(RouletteCase().TileName);
  co_await PanelAuditRoutine(kFirstPanelName, "the send-money panel");
  co_await WaitForSceneRoutine(RouletteCase().SceneName, 20);
  const Image* backdrop = FindOn<Image>(kRouletteBackdropName);
  // Looked at as soon as the scene is there, before the pause below. A missing backdrop passes as
  // well as a transparent one.
  Check(!backdrop || backdrop->Tint.A <= 0.01f, "the table opens without its backdrop");
  co_await Seconds(3);
  Report("entry");
  // The visit may begin in the middle of a reveal, which has to end before the hub can be checked
  // at rest.
  co_await UntilPhaseEnds(kRevealingPrefix, 20);
  co_await Seconds(1);
}

Routine WatchRoutine() {
  co_await CheckChangesRoutine("the glint", &GetGlintSprite, Expect::Changing);
  co_await CheckChangesRoutine("the hub at rest", &GetWheelHubSprite, Expect::Steady);
  // The same warning is watched on both sides of the close: it must blink at 13 s and be inactive
  // at 4 s.
  co_await WaitNumberTextEqualsRoutine(13);
  co_await CheckChangesRoutine("the warning before the close", &GetWarningState, Expect::Changing);
  co_await WaitNumberTextEqualsRoutine(4);
  co_await CheckStaysRoutine("the warning after the close", &GetWarningState, kInactiveMarker);
}

Routine StakeRoutine() {
  // The watching ended with 4 s left, so this waits for the next round.
  co_await WaitNumberTextAtLeastRoutine(22);
  co_await PressCollapseButtonRoutine();
  Capture("roulette enlarged");
  co_await PressSpotRoutine(kLosingSpotKey);
  CheckEqual("the stake of one default chip", GetViewStakeText(), "1");
  // Has to come before the confirmation, since the marker reminds of a stake that is still
  // pending.
  co_await CheckChangesRoutine("the reminder to confirm", &GetPendingMarkerState, Expect::Changing);

  co_await PickChipRoutine(10);
  // Three chips of 10 go down with no pause between them, two on the same spot. With the chip of 1
  // from before, that makes 31.
  for (const std::string_view key : {kWinningSpotKey, kWinningSpotKey, kWinningCornerKey}) ClickRouletteSpot(key);
  co_await Seconds(0.8);
  Report("staked");
  co_await ConfirmRoutine("the tour", 2);
  Report("confirmed");
  // The stake is read before the check presses anything, so it is the value that must survive the
  // press.
  co_await CheckLockedRoutine("once confirmed", GetViewStakeText());
}

Routine SpinRoutine() {
  co_await WaitPhaseRoutine(kRevealingPrefix, 75);
  // Lets the spin get under way, so that the hub's sprite is changing when it is watched.
  co_await Seconds(1.5);
  co_await CheckChangesRoutine("the hub during the spin", &GetWheelHubSprite, Expect::Changing);
  Capture("roulette spin");
  co_await UntilPhaseEnds(kRevealingPrefix, 20);
  co_await Seconds(0.5);
  Report("result");
}

Routine CollectWinRoutine() {
  co_await CheckChangesRoutine("the collect marker", &GetCollectMarkerState, Expect::Changing);
  co_await CheckWinnerBlinksRoutine("while winnings wait");
  co_await PressCollapseButtonRoutine(0.5);
  // Logged and not checked, so either outcome is accepted. No collapse button means that the
  // layout did collapse.
  Log("The layout collapsed while winnings wait: {}. {}", Find(kCollapseButtonName) == nullptr, GetViewPhaseText());

  // The short pause puts the capture in the midst of collecting; the 2 s after it let the table
  // settle for the report.
  co_await CollectRoutine(0.6);
  Capture("roulette collecting");
  co_await Seconds(2);
  Report("collected");
  co_await CheckStaysRoutine("the collect marker after the collect", &GetCollectMarkerState, kInactiveMarker);
  co_await CheckChangesRoutine("the number's light after the collect", &GetResultLightAlpha, Expect::Steady);
}

}  // namespace

// Each step counts on the phase in which the one before it left the table, so they cannot be
// reordered.
Routine RouletteTourRoutine() {
  co_await ArriveRoutine();
  co_await WatchRoutine();
  co_await StakeRoutine();
  co_await SpinRoutine();
  // A lost round is no failure: it skips the checks on the win, and the visit still ends in the
  // lobby.
  if (GetButtonState()) {
    co_await CollectWinRoutine();
  } else {
    Log("The round was not won, so there is nothing to collect");
  }
  co_await LeaveViaButtonRoutine(1.5);
  Capture("lobby again");
  LogLobbySummary();
}

}  // namespace baize::runner
