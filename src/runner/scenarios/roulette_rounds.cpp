// The roulette scenarios that follow a stake through the end of its round.
#include "runner/checks/checks.h"
#include "runner/checks/waits.h"
#include "runner/input/pointer.h"
#include "runner/navigation.h"
#include "runner/output.h"
#include "runner/probes/view_probes.h"
#include "runner/scenarios/roulette_scenarios.h"
#include "runner/scenarios/roulette_steps.h"
#include "runner/table_steps.h"
#include "tables/common/table_texts.h"

namespace baize::runner {
namespace {

struct Absence {
  std::string_view Label;
  double Seconds;
};

// Back before the result, and back after it.
constexpr Absence kAbsences[] = {{"short leave", 0.3}, {"long leave", 6}};

// Stakes of an earlier run are played out first, and their win collected.
Routine ClearTableRoutine() {
  co_await EnterRouletteRoutine("first visit");
  // Either sign ends the wait: no stake left, or a win on offer. On a table without a stake it
  // ends at the first look.
  co_await PollRoutine([] { return GetViewStakeText() == kZeroStakeText || GetButtonState(); }, 75, 0.5);
  co_await Seconds(2);
  co_await CollectLeftoversRoutine(3);
  co_await LeaveViaButtonRoutine(0.5);
  co_await EnterRouletteRoutine("second visit");
}

// The strings are taken by value, so that the coroutine holds its own copies across its waits.
Routine CollectAfterReturnRoutine(std::string label, std::string stake) {
  // The outcome of the wait is not read here; the check below judges the button once the capture
  // is taken.
  co_await Until(&GetButtonState, 12);
  co_await Seconds(0.5);
  Capture(label + " win");
  if (!CheckTable(GetButtonState(), label + ": the win is offered")) co_return;
  CheckEqual(label + ": the stake on returning", GetViewStakeText(), stake);
  co_await CheckWinnerBlinksRoutine(label);

  co_await CollectRoutine(2.5);
  Capture(label + " collected");
  Log("{}: balance {}, win {}, stake {}", label, GetViewBalanceText(), GetViewText(), GetViewStakeText());
  co_await CheckChangesRoutine(label + ": the light after the collect", &GetResultLightAlpha, Expect::Steady);
}

Routine LeaveAndReturnRoutine(Absence absence) {
  const std::string label(absence.Label);
  Log("Pass: {}", label);
  co_await WaitNumberTextAtLeastRoutine(22);
  co_await StakeTenRoutine(kWinningSpotKey);
  // The chip of 10 is still picked, so this puts a second one beside the first, on a spot that
  // loses.
  co_await PressSpotRoutine(kLosingSpotKey);
  co_await ConfirmRoutine(label, 1.5);
  // Read once confirmed, this text is what the stake must still be after the close and after the
  // return.
  const std::string stake = GetViewStakeText();

  co_await WaitNumberTextEqualsRoutine(8);
  co_await CheckLockedRoutine(label + ", once closed", stake);
  Capture(label + " closed");
  // The player leaves with 2 s on the countdown, so 0.3 s away ends before the result and 6 s away
  // ends after it.
  co_await WaitNumberTextEqualsRoutine(2);
  co_await LeaveViaButtonRoutine(absence.Seconds);
  co_await EnterRouletteRoutine("after the " + label);
  co_await CollectAfterReturnRoutine(label, stake);
}

}  // namespace

// Brackets the close from both sides: at 11 s the phase must not yet say that stakes are accepted,
// and half a second after 9 s it must, though nobody pressed Confirm.
Routine RouletteRoundRoutine() {
  Log("A round without pressing Confirm");
  co_await WaitNumberTextAtLeastRoutine(22);
  co_await StakeTenRoutine(kWinningSpotKey, 0.5);
  co_await WaitNumberTextEqualsRoutine(11);
  CheckTable(!PhaseStartsWith(kStakesAcceptedPrefix), "the stake is still pending before the close");
  co_await WaitNumberTextEqualsRoutine(9);
  co_await Seconds(0.5);
  Capture("sent at the close");
  CheckTable(PhaseStartsWith(kStakesAcceptedPrefix) && GetViewStakeText() == "10", "the close sends the stake of 10");

  const bool won = co_await Until(&GetButtonState, 25);
  // Without a win there is no button to press, so the collect is skipped.
  if (!CheckTable(won, "the stake wins")) co_return;
  co_await Seconds(4);
  co_await CollectRoutine(2.5);
}

Routine DualRunFlowRoutine() {
  co_await ClearTableRoutine();
  for (const Absence& absence : kAbsences) co_await LeaveAndReturnRoutine(absence);
  // This one expects an open table, which the last pass leaves behind.
  co_await RouletteRoundRoutine();
}

}  // namespace baize::runner
