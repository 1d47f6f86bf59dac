/*
 * Plays through a table's betting controls and checks the displayed stake after each step.
 * PlayRoutine runs the steps in a fixed order, since each starts from the stakes the previous one
 * left: three stakes, undo, clear, then a lock by confirming and a lock by letting betting close.
 * Both locks end in ClearKeepsBalanceRoutine, which clicks undo and clear regardless and compares
 * the server's balance before and after. That routine is also open to other scenarios.
 */
#include "runner/scenarios/bet_session.h"

#include <cmath>

#include "runner/input/pointer.h"
#include "runner/navigation.h"
#include "runner/output.h"
#include "runner/scenarios/table_visit.h"
#include "runner/table_steps.h"
#include "session/api_client.h"
#include "tables/common/game_audio.h"
#include "tables/common/table_texts.h"

namespace baize::runner {
namespace {

// Balances are floating-point numbers, so they are compared with a margin and not for equality.
constexpr double kBalanceTolerance = 0.001;
// By then betting has closed, and the table has sent what was pending.
constexpr int kSecondsAfterClose = 8;

bool CanUndo() { return AnyButton(UndoButtons()); }
bool CanClear() { return AnyButton(ClearButtons()); }

class BetSessionSteps : public TableVisit {
 public:
  using TableVisit::TableVisit;

  Routine PlayRoutine() {
    co_await OpenTableRoutine(Controls.Table);
    co_await CollectLeftoversRoutine();
    co_await PressAndPollRoutine(30);
    Verify(!CanUndo() && !CanClear(), "undo and clear are off while nothing is staked");

    co_await HearEveryChipRoutine();
    co_await ChipRoutine(Controls.ChipIndex);
    co_await PrepareRoutine();
    const std::string one = co_await StakeRoutine(Controls.StakeA);
    const std::string two = co_await StakeRoutine(Controls.StakeB);
    const std::string three = co_await StakeRoutine(Controls.StakeA);
    // Totals are compared as text with their neighbours: "5", "10", "15" passes, "5", "5", "10"
    // does not. The amounts themselves are not checked, as they depend on the table's chip.
    const bool grew = one != kZeroStakeText && two != one && three != two;
    // The later steps compare against these totals, so the visit ends here when they are unusable.
    if (!Check(grew, Labelled("every stake changes the total"), ListOf({one, two, three}))) co_return;
    Verify(CanUndo() && CanClear(), "stakes switch undo and clear on");

    // The last stake was the third, so undoing it has to bring back the total read after the
    // second.
    co_await UndoOneStepRoutine(two);
    co_await ClearAllRoutine();
    co_await LockByConfirmRoutine();
    co_await LockByCloseRoutine();
  }

 private:
  Routine HearEveryChipRoutine() {
    const Ref<GameAudio> audio = FindComponent<GameAudio>();
    // A missing sound is only logged, and the rest of the visit goes on.
    if (!audio || !audio->ClickClip) co_return Log(Labelled("no click sound to listen for"));
    for (const Ref<Button>& chip : ShownChips()) {
      co_await PrepareRoutine();
      co_await Seconds(0.8);
      // Read after the preparation and the pause, so that sounds made by those are not credited to
      // the chip.
      const int before = audio->PlayCount;
      ClickObject(chip);
      Check(audio->PlayCount != before && audio->LastClipName == audio->ClickClip.Name(),
            Labelled(chip->GetNode().Name + " clicks"),
            fmt::format("{} new sounds, the last \"{}\"", audio->PlayCount - before, audio->LastClipName));
    }
  }

  // Takes the total by value, because the coroutine still needs it after its first suspension. The
  // total must come back three times: after the undo, after a second press that should do nothing,
  // and after a fresh stake is undone.
  Routine UndoOneStepRoutine(std::string total_before) {
    co_await PickAndPressOtherRoutine();
    CheckEqual(Labelled("the stake after an undo"), GetViewStakeText(), total_before);
    Verify(!CanUndo(), "undo reaches back one step only");
    co_await PickAndPressOtherRoutine();
    CheckEqual(Labelled("the stake after a second undo"), GetViewStakeText(), total_before);

    co_await PrepareRoutine();
    co_await StakeRoutine(Controls.StakeA);
    Verify(CanUndo(), "a new stake can be undone");
    co_await PickAndPressOtherRoutine();
    CheckEqual(Labelled("the stake after undoing that one"), GetViewStakeText(), total_before);
  }

  // Adds a stake first, so there is something to clear, and leaves the total at zero for the
  // confirm step.
  Routine ClearAllRoutine() {
    co_await StakeRoutine(Controls.StakeB);
    co_await PickAndPressRoutine();
    CheckEqual(Labelled("the stake after clearing"), GetViewStakeText(), kZeroStakeText);
    Verify(!CanUndo() && !CanClear(), "clearing switches undo and clear off");
  }

  Routine LockByConfirmRoutine() {
    co_await PrepareRoutine();
    co_await DelegateStepRoutine(Controls.StakeA);
    const std::string total = co_await StakeRoutine(Controls.StakeB);
    co_await UnblockRoutine();
    co_await ConfirmRoutine(Labelled("on confirm"), 2);
    co_await ClearKeepsBalanceRoutine(Labelled("after confirming"), total);
  }

  Routine LockByCloseRoutine() {
    co_await PressAndPollRoutine(25);
    co_await PrepareRoutine();
    const std::string total = co_await StakeRoutine(Controls.StakeA);
    // The lower bound matters: an unreadable countdown is -1 and would otherwise pass as being
    // below 8.
    const auto closed = [] { return GetViewTimerSeconds() >= 0 && GetViewTimerSeconds() <= kSecondsAfterClose; };
    co_await PollRoutine(closed, 200, 0.2);
    co_await Seconds(1.5);
    // An unexpected message is only logged; the checks that follow decide whether the lock holds.
    if (!PhaseStartsWith(kStakesAcceptedPrefix) && !PhaseStartsWith(kBettingClosedPrefix)) {
      Log("{}: {}", Labelled("unexpected after the close"), GetViewStatusLine());
    }
    co_await ClearKeepsBalanceRoutine(Labelled("after the close"), total);
  }

  // This one presses clear, and the next one undo.
  Routine PickAndPressRoutine() { return PressOneOfRoutine(ClearButtons, "clear"); }
  Routine PickAndPressOtherRoutine() { return PressOneOfRoutine(UndoButtons, "undo"); }

  // Takes the function that lists the buttons, not a list, so the buttons are looked up after
  // PrepareRoutine, just before the click.
  Routine PressOneOfRoutine(Buttons (*buttons)(), std::string_view label) {
    co_await PrepareRoutine();
    ClickObject(PickButton(buttons()), label);
    co_await Seconds(0.4);
  }
};

RoutineOf<std::optional<double>> ServerBalanceRoutine() {
  const auto profile = ApiClient::Get<ProfileResponse>(kProfilePath);
  co_await profile;
  // An empty optional means that no profile came back, which the caller must keep apart from a
  // balance of zero.
  if (!profile.Result()) co_return std::nullopt;
  co_return profile.Result()->Balance;
}

// Without a raycast, so that only the button's own state stands between the click and the table.
Routine ForceClickRoutine(Ref<Button> button) {
  if (!IsShown(button)) co_return;
  SendClick(button->GetNode());
  co_await Seconds(0.5);
}

}  // namespace

Routine TableBetSessionRoutine(const TableControls& controls) {
  // The steps object lives in this coroutine's frame and so outlasts the awaited routine, which
  // works on its members. Returning PlayRoutine directly would destroy the object too early.
  BetSessionSteps steps(controls);
  co_await steps.PlayRoutine();
}

Routine ClearKeepsBalanceRoutine(std::string label, std::string expected_stake) {
  CheckTable(!CanUndo() && !CanClear(), label + ", undo and clear are off");
  // Has to come before the forced clicks. With a balance of 100 before and 105 after, the
  // difference of 5 exceeds the tolerance and fails the check.
  const std::optional<double> before = co_await ServerBalanceRoutine();
  co_await ForceClickRoutine(PickButton(UndoButtons()));
  co_await ForceClickRoutine(PickButton(ClearButtons()));
  CheckEqual(label + ", the stake", GetViewStakeText(), expected_stake);

  const std::optional<double> after = co_await ServerBalanceRoutine();
  // Without both readings nothing can be said about the balance, so this counts as a failure and
  // not as a pass.
  if (!before || !after) co_return LogFail("{}, the server did not give the balance", label);
  Check(std::abs(*after - *before) <= kBalanceTolerance, label + ", the server's balance stays",
        fmt::format("{} then {}", *before, *after));
}

}  // namespace baize::runner
