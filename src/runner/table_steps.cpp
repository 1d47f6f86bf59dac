/*
 * Clicks the controls that the tables share, pauses, and checks what the view shows next. The
 * buttons are looked up in the open GameView at each call, so the steps serve whichever table is
 * open. CollectRoutine is the bare click and pause; CollectLeftoversRoutine puts a test before it,
 * and ClickItemRoutine a check after it.
 */
#include "runner/table_steps.h"

#include "runner/checks/checks.h"
#include "runner/input/pointer.h"
#include "runner/output.h"
#include "runner/probes/view_probes.h"
#include "tables/common/game_audio.h"
#include "tables/common/table_texts.h"

namespace baize::runner {

Buttons ShownChips() { return ShownButtons(GetMember(&GameView::ChipButtons)); }
Buttons UndoButtons() { return Required<GameView>().GetUndoButtons(); }
Buttons ClearButtons() { return Required<GameView>().GetClearButtons(); }

Routine ChipRoutine(std::size_t index, double pause) {
  const Buttons chips = ShownChips();
  // An index past the end is logged as a failure and ends the step without a click or a pause.
  if (index >= chips.size()) co_return LogFail("The table shows only {} chips", chips.size());
  ClickObject(chips[index]);
  co_await Seconds(pause);
}

Routine CollectRoutine(double pause) {
  ClickObject(GetMember(&GameView::CollectButton), "collect");
  co_await Seconds(pause);
}

Routine CollectLeftoversRoutine(double pause) {
  if (!IsViewCollectEnabled()) co_return;
  Log("Collecting the winnings of an earlier visit");
  co_await CollectRoutine(pause);
}

// The label is taken by value because it is used only after the pause.
Routine ConfirmRoutine(std::string label, double pause) {
  ClickObject(GetMember(&GameView::ConfirmButton), "confirm");
  co_await Seconds(pause);
  CheckTable(PhaseStartsWith(kStakesAcceptedPrefix), label + ": the stakes are accepted");
}

Routine SoundPlayedRoutine(Step action, const AudioClip& expected, std::string_view label) {
  const GameAudio& audio = Required<GameAudio>();
  // The count tells a new sound from an old one, which the clip's name alone could not do when the
  // same clip plays twice. If the action plays several clips, the last one is compared.
  const int played_before = audio.PlayCount;
  co_await DelegateStepRoutine(std::move(action));
  // Read at once, because the countdown's tick may follow in the very next frame.
  const std::string heard = audio.PlayCount == played_before ? kNoneMarker : audio.LastClipName;
  CheckEqual(fmt::format("the sound of {}", label), heard, expected.Name());
  co_await NextFrame();
}

Routine ClickItemRoutine(const GameTestCase& table) {
  // The text is read once after the pause and not polled, so the 3 s must cover the whole
  // collecting.
  co_await CollectRoutine(3);
  CheckTable(GetViewText() == kZeroStakeText, fmt::format("{}: collecting leaves no winnings", table.Label));
}

}  // namespace baize::runner
