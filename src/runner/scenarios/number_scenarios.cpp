/*
 * Plays two rounds at the number table against a fixed result of 147, the first won and the second
 * lost. The routines form one chain and share the table's state: the stakes of the early steps add
 * up to the total that the rebet must bring back, and to the win that the first round must pay.
 * Changing, dropping or reordering a stake therefore changes the expected texts at the top. Values
 * are read from the view as text, and blinking parts are judged by watching a probe for changes.
 */
#include "runner/scenarios/number_scenarios.h"

#include "engine/core/strings.h"
#include "runner/checks/checks.h"
#include "runner/checks/waits.h"
#include "runner/input/pointer.h"
#include "runner/navigation.h"
#include "runner/output.h"
#include "runner/probes/number_probes.h"
#include "runner/probes/view_probes.h"
#include "runner/table_steps.h"
#include "tables/number_digit/number/number_round_controller.h"

namespace baize::runner {
namespace {

using PanelMode = PanelFocusController::PanelFocusMode;

// The fixed outcome wins on these three, which pay 900, 90 and 9 for a chip of 1. The two-digit one gets two chips.
constexpr std::string_view kResult = "147";
constexpr std::string_view kLastTwoDigits = "47";
constexpr std::string_view kLastDigit = "7";
// One chip on 147, two on 47 and one on 7 give 900 + 2 * 90 + 9 = 1089.
constexpr std::string_view kExpectedWin = "1089";

// These all lose.
constexpr std::string_view kRowStart = "00";
constexpr std::string_view kRowEnd = "09";
constexpr std::string_view kFocusedNumber = "23";
constexpr std::string_view kUnfocusedNumber = "58";
constexpr std::string_view kLosingDigit = "1";

constexpr std::string_view kOneChip = "1";
constexpr std::string_view kStakeOfThree = "3";
// The three first stakes, a second chip on 47 and ten chips on the row: 3 + 1 + 10 = 14.
constexpr std::string_view kStakeWithRow = "14";
// One more chip, on 23, completes the first round's stake. The rebet has to restore this total.
constexpr std::string_view kWholeStake = "15";

// Its value alone is the limit of a three-digit number.
constexpr std::size_t kLimitChipIndex = 4;
constexpr double kRoundDeadline = 150;
constexpr double kRevealSeconds = 20;

NumberGameView& View() { return Required<NumberGameView>(); }
PanelFocusController& Focus() { return Required<PanelFocusController>(); }

bool HoldsOneChip(std::string_view number) { return GetNumberButtonState(number) == kOneChip; }

// A number whose button is not found reads the same as one that is not highlighted.
std::string HighlightOf(std::string_view number) {
  const NumberBetButton* button = GetNumberButton(number);
  return button && button->IsHighlighted() ? kHighlightedMarker : kNoneMarker;
}

std::string ResultHighlight() { return HighlightOf(kResult); }
std::string LastTwoHighlight() { return HighlightOf(kLastTwoDigits); }
std::string RevealFrame() { return View().RevealView->CurrentFrameName(); }
// Joined into one text, so that a change in either the highlight or the lamps counts as a change.
std::string HighlightAndFrame() { return LastTwoHighlight() + " " + RevealFrame(); }
std::string ReminderAlpha() { return AlphaOf(View().PendingReminder->Get<Image>()); }
std::string WinnerAlpha() { return AlphaOf(View().WinnerMarker->Get<Image>()); }

// Picks the row of the two-digit panel that starts at 00, passing over columns and three-digit
// groups. Gives null when there is none.
const NumberGroupButton* FindRowButton() {
  for (const NumberGroupButton* group : FindComponents<NumberGroupButton>()) {
    if (!group->IsColumn && !group->ThreeDigit && group->BaseNumber == kRowStart) return group;
  }
  return nullptr;
}

Routine CaptureRoundResultRoutine(std::string name) {
  // When no reveal comes in time the routine just ends, and the checks of the calling round still
  // run.
  const bool revealing = co_await WaitPhaseRoutine(kRevealingPrefix, kRoundDeadline);
  if (!revealing) co_return;
  co_await Seconds(2);
  Capture("Numbers: reveal " + name);
  if (View().FocusEnabled) Check(Focus().Zoomed, "the rings are zoomed");
  CheckEqual("the result while the rings turn", GetNumberShownResult(), "");

  // One deadline covers both waits below. If the rings stop after 12 seconds, the phase gets what
  // is left of the 20, a little under 8 seconds.
  const double deadline = Time::Now() + kRevealSeconds;
  co_await Until([] { return !IsNumberRevealing(); }, kRevealSeconds);
  co_await Seconds(0.2);
  Capture("Numbers: result " + name);
  Log("Result of the {}: {}; {}", name, GetNumberStatusLine(), GetNumberHistoryText());
  co_await UntilPhaseEnds(kRevealingPrefix, deadline - Time::Now());
  co_await Seconds(1.5);
}

Routine ClearRoutine(std::string claim) {
  Check(IsShown(View().OneDigitClearButton), "the bottom bar offers to clear");
  co_await PressButtonRoutine(&NumberGameView::OneDigitClearButton, 0.5);
  CheckTable(GetNumberStakeText() == kZeroStakeText, claim);
}

Routine ArriveRoutine() {
  co_await EnterNumberGameRoutine("first visit");
  co_await CollectLeftoversRoutine();
  // The later steps expect a panel to enlarge when a number is chosen, so the focus setting must
  // be on before the first stake.
  if (!View().FocusEnabled) co_await PressButtonRoutine(&NumberGameView::FocusOnButton, 0.3);
  // Ten single digits, a hundred two-digit numbers and a thousand three-digit ones make 1110.
  CheckEqual("the count of numbers", std::to_string(View().GetAllButtons().size()), "1110");
  Log("Waiting for the first round");
  // The stakes, the refused chip, the row and the confirmation all have to fit into this one
  // countdown.
  co_await WaitCountdownAtLeastRoutine(45);
}

Routine StakeOnEachPanelRoutine() {
  const GameAudio& audio = Required<NumberGameAudio>();
  CheckContains("the message", GetNumberPhaseText(), kBettingOpenWord);
  co_await SoundPlayedRoutine([] { ClickObject(ShownChips().at(0)); }, audio.ClickClip, "choosing a chip");
  // Brings the number within reach first, so that the click below does nothing but stake while the
  // sound is listened for.
  co_await ReachNumberRoutine(kLastDigit);
  co_await SoundPlayedRoutine([] { ClickNumber(kLastDigit); }, audio.ChipClip, "a stake");
  Capture("Numbers: first stake");

  co_await SelectNumberRoutine(kLastTwoDigits);
  co_await SelectNumberRoutine(kResult);
  co_await Seconds(0.3);
  for (const std::string_view number : {kLastDigit, kLastTwoDigits, kResult}) {
    CheckEqual(fmt::format("the stake on {}", number), GetNumberButtonState(number), kOneChip);
  }
  CheckEqual("the stake", GetNumberStakeText(), kStakeOfThree);
  Capture("Numbers: three stakes");
  co_await ClosePanelRoutine();
}

Routine ExceedLimitRoutine() {
  co_await ChipRoutine(kLimitChipIndex, 0);
  co_await SelectNumberRoutine(kResult);
  co_await Seconds(0.3);
  // The message alone would not show that the chip was turned away, so 147 must also still hold
  // its single chip.
  CheckTable(PhaseStartsWith(kLimitPrefix) && HoldsOneChip(kResult), "a chip over the limit is refused");
  co_await ClosePanelRoutine();
}

Routine StakeOnRowRoutine() {
  // The limit chip is still selected from the step before. Without going back to the first chip,
  // the next stakes would not be of 1.
  co_await ChipRoutine(0, 0);
  co_await SelectNumberRoutine(kLastTwoDigits);
  ClickObject(FindRowButton(), "the first row");
  co_await Seconds(0.3);
  CheckTable(HoldsOneChip(kRowStart) && HoldsOneChip(kRowEnd) && GetNumberStakeText() == kStakeWithRow,
             "the row's button stakes on its ten numbers");
  Capture("Numbers: row");
  Capture("Numbers: focus");
  Check(Focus().Mode == PanelMode::TwoDigitPanel, "the two-digit panel stays enlarged");
  Check(IsShown(View().TwoDigitClearButton), "the enlarged panel offers to clear");
  co_await SelectNumberRoutine(kFocusedNumber);
  Capture("Numbers: focused stake");
  co_await ClosePanelRoutine();
}

// The three-digit column comes last in the text, so 147 must end it, while the endings for 47 and
// 7 may stand anywhere. The comma in the pattern matters: ",47]" does not match inside ",147]".
void CheckHistoryEndsWithResult() {
  const std::string history = GetNumberHistoryText();
  const auto ending = [](std::string_view number) { return fmt::format(",{}]", number); };
  Check(history.ends_with(ending(kResult)) && Contains(history, ending(kLastTwoDigits)) &&
            Contains(history, ending(kLastDigit)),
        "each history column ends with the result", history);
}

Routine WinningRoundRoutine() {
  // Has to come before the confirmation, while there are still stakes waiting for it.
  co_await CheckChangesRoutine("the reminder to confirm", &ReminderAlpha, Expect::Changing);
  co_await ConfirmRoutine("first round", 1.5);
  Capture("Numbers: confirmed");
  co_await WaitCountdownEqualsRoutine(8);
  Capture("Numbers: closing");
  CheckTable(PhaseStartsWith(kStakesAcceptedPrefix) || PhaseStartsWith(kBettingClosedPrefix), "betting is over");
  co_await CaptureRoundResultRoutine("first round");

  CheckEqual("the win", GetNumberWinText(), kExpectedWin);
  CheckEqual("the result", GetNumberShownResult(), kResult);
  co_await CheckChangesRoutine("the result's lamps", &RevealFrame, Expect::Changing);
  // Both highlights may be off at the moment of reading because they blink. That is logged and not
  // failed; the watch on the winning number at the end of the routine decides.
  if (ResultHighlight() == kNoneMarker && LastTwoHighlight() == kNoneMarker) Log("The winners are between two blinks");
  CheckStartsWith("the message", GetNumberPhaseText(), kWonPrefix);
  CheckHistoryEndsWithResult();
  co_await CheckChangesRoutine("the winner marker", &WinnerAlpha, Expect::Changing);
  co_await CheckChangesRoutine("the winning number", &ResultHighlight, Expect::Changing);
}

Routine CollectWinRoutine() {
  Capture("Numbers: before the collect");
  co_await CollectRoutine(2.5);
  Capture("Numbers: collected");
  CheckTable(
      GetNumberWinText() == kZeroStakeText && GetNumberStakeText() == kZeroStakeText && GetNumberShownResult().empty(),
      "collecting clears the table");
  Log("Waiting for the second round");
  co_await WaitCountdownAtLeastRoutine(30);
}

// Any new stake withdraws the offer, so this comes first in the round.
Routine RebetAndClearRoutine() {
  Check(IsShown(View().RebetButton), "a rebet is offered");
  co_await PressButtonRoutine(&GameView::RebetButton, 0.4);
  CheckEqual("the stake after the rebet", GetNumberStakeText(), kWholeStake);
  // Clearing is tried here with a panel enlarged, and in StakeWithoutFocusRoutine with none.
  ClickObject(Focus().OneDigitFocusButton, "the 1-digit panel");
  co_await Seconds(0.5);
  Capture("Numbers: rebet");
  co_await ClearRoutine("clearing takes the rebet back");
  co_await ClosePanelRoutine();
}

Routine StakeWithoutFocusRoutine() {
  co_await PressButtonRoutine(&NumberGameView::FocusOffButton, 0.3);
  Check(!View().IsFocusSettingOn(), "the focus setting goes off");
  Capture("Numbers: focus off");
  co_await ChipRoutine(0, 0);
  co_await SelectNumberRoutine(kUnfocusedNumber);
  co_await Seconds(0.5);
  Check(Focus().Mode == PanelMode::None, "no panel is enlarged while it is off");
  CheckEqual("the stake on a panel at rest", GetNumberButtonState(kUnfocusedNumber), kOneChip);
  co_await ClearRoutine("clearing takes the stake back");
  // Turned on again for the last round, since CaptureRoundResultRoutine skips its check of the
  // zoomed rings while the focus is off.
  co_await PressButtonRoutine(&NumberGameView::FocusOnButton, 0.3);
  Check(View().IsFocusSettingOn(), "the focus setting comes on again");
}

// The stake is left for the table to send at the close.
Routine LosingRoundRoutine() {
  co_await ChipRoutine(1, 0);
  // The result ends in 7, so a stake on the single digit 1 loses.
  co_await SelectNumberRoutine(kLosingDigit);
  co_await ClosePanelRoutine();
  co_await Seconds(0.3);
  co_await CaptureRoundResultRoutine("second round");

  CheckTable(!IsNumberCollectEnabled(), "a loss leaves nothing to collect");
  CheckEqual("the result", GetNumberShownResult(), kResult);
  co_await CheckChangesRoutine("the winning number", &LastTwoHighlight, Expect::Changing);
  co_await CheckChangesRoutine("the result's lamps", &RevealFrame, Expect::Changing);
  // The highlight and the lamps still change just after a loss. The pause lets them come to rest
  // before they are expected to hold still.
  co_await Seconds(4);
  co_await CheckChangesRoutine("the winning number and the lamps", &HighlightAndFrame, Expect::Steady);
  // Holding still does not tell lit from unlit, so the highlight on 147 is read once more and must
  // be off.
  CheckEqual("the result's highlight", ResultHighlight(), kNoneMarker);
  Capture("Numbers: lost");
}

}  // namespace

// The order is fixed: the win has to be collected before the rebet, and the rebet needs the stakes
// of the first round.
Routine BettingRoundRoutine() {
  co_await ArriveRoutine();
  co_await StakeOnEachPanelRoutine();
  co_await ExceedLimitRoutine();
  co_await StakeOnRowRoutine();
  co_await WinningRoundRoutine();
  co_await CollectWinRoutine();
  co_await RebetAndClearRoutine();
  co_await StakeWithoutFocusRoutine();
  co_await LosingRoundRoutine();
  co_await ReturnToLobbyRoutine();
}

}  // namespace baize::runner
