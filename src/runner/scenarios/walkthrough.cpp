/*
 * Plays two rounds at one table and follows the rebet button through them and into a second visit.
 * Every round starts with NextRoundRoutine, which waits for enough betting time and brings the bet
 * spots within reach. PressConfirmRoutine returns the bet keys as they were before the confirm,
 * and the second round's keys are what the rebet must bring back.
 */
#include "runner/scenarios/walkthrough.h"

#include "runner/checks/checks.h"
#include "runner/checks/waits.h"
#include "runner/input/pointer.h"
#include "runner/navigation.h"
#include "runner/output.h"
#include "runner/probes/view_probes.h"
#include "runner/scenarios/table_visit.h"
#include "runner/table_steps.h"

namespace baize::runner {
namespace {

// Must cover all clicks and pauses of a round. The fixed pauses of the longest, ChangeMindRoutine,
// come to 0.3 + 0.4 + 0.4 + 0.3 + 0.3 + 2 = 3.7 s.
constexpr int kSecondsNeeded = 25;

class WalkthroughSteps : public TableVisit {
 public:
  using TableVisit::TableVisit;

  Routine PlayRoutine() {
    co_await OpenTableRoutine(Controls.Table);
    co_await NextRoundRoutine();
    Verify(!IsRebetShown(), "there is no rebet before the first round");
    const std::string first = co_await StakeTwiceRoutine();

    co_await NextRoundRoutine();
    Verify(IsRebetShown(), "a played round offers a rebet");
    const std::string second = co_await ChangeMindRoutine();
    // The first round stakes on both places, the second on StakeB alone. If the two were equal, a
    // rebet of the wrong round would go unnoticed below.
    Check(second != first, Labelled("the two rounds have different stakes"), first + " and " + second);

    co_await PressAndCompareBetsRoutine("rebet", second);
    // The rebet was only compared and not confirmed, so its stakes are taken off before the table
    // is left.
    co_await PressClearRoutine();
    co_await UnblockRoutine();
    co_await ReturnToLobbyRoutine();

    co_await OpenTableRoutine(Controls.Table);
    co_await NextRoundRoutine();
    Verify(!IsRebetShown(), "a new visit has no rebet");
  }

 private:
  static bool IsRebetShown() { return IsShown(GetMember(&GameView::RebetButton)); }

  Routine NextRoundRoutine() {
    co_await PressAndPollRoutine(kSecondsNeeded);
    co_await PrepareRoutine();
  }

  // This and the next give the stakes that they confirmed.
  RoutineOf<std::string> StakeTwiceRoutine() {
    co_await SelectChipRoutine(Controls.ChipIndex);
    co_await PrepareRoutine();
    co_await OptionalStepRoutine(Controls.StakeA);
    co_await StakeRoutine(Controls.StakeB);
    co_return co_await PressConfirmRoutine("first round");
  }

  RoutineOf<std::string> ChangeMindRoutine() {
    co_await SelectChipRoutine(Controls.ChipIndex);
    co_await PrepareRoutine();
    co_await StakeRoutine(Controls.StakeA, 0.4);
    Verify(!IsRebetShown(), "a new stake withdraws the rebet");

    co_await PressClearRoutine();
    co_await PrepareRoutine();
    // The next larger index must be among the shown chips too. For the digit table, whose
    // ChipIndex is 1, that is the third chip.
    co_await SelectChipRoutine(Controls.ChipIndex + 1);
    co_await StakeRoutine(Controls.StakeB);
    co_return co_await PressConfirmRoutine("second round");
  }

  // The keys are read first, while the stakes are still pending. Unblocking comes before the click
  // because staking may have covered the confirm button.
  RoutineOf<std::string> PressConfirmRoutine(std::string_view step_name) {
    const std::string pending = GetPendingBetKeys();
    co_await UnblockRoutine();
    co_await ConfirmRoutine(Labelled(step_name), 2);
    Log("{} staked {}", Labelled(step_name), pending);
    co_return pending;
  }

  // Without the pointer: whether the chips can be reached is the bet session's concern.
  static Routine SelectChipRoutine(std::size_t index) {
    ShownChips().at(index)->Clicked.Raise();
    co_await Seconds(0.3);
  }

  static Routine PressClearRoutine() {
    const Ref<Button> clear = PickButton(ClearButtons());
    if (IsShown(clear)) {
      ClickObject(clear, "clear");
    } else if (clear) {
      // A clear button that exists but is not shown cannot be clicked, so its handler is raised
      // directly. With no button at all only the pause remains.
      clear->Clicked.Raise();
    }
    co_await Seconds(0.4);
  }

  // Takes the expected keys by value, so that they last across the waits.
  Routine PressAndCompareBetsRoutine(std::string_view step_name, std::string expected) {
    co_await NextRoundRoutine();
    // Without the button the click below would have no target, so the failed check ends the step.
    if (!Verify(IsRebetShown(), "the rebet is offered again")) co_return;
    co_await UnblockRoutine();
    ClickObject(GetMember(&GameView::RebetButton), "rebet");
    co_await Seconds(0.5);
    CheckEqual(Labelled(step_name), GetPendingBetKeys(), expected);
    Capture(fmt::format("walkthrough {} {}", SceneName, step_name));
  }
};

}  // namespace

Routine TableWalkthroughRoutine(const TableControls& controls) {
  // Lives in this routine until the play has ended, since the member routines go on using the
  // object between their waits.
  WalkthroughSteps steps(controls);
  co_await steps.PlayRoutine();
}

}  // namespace baize::runner
