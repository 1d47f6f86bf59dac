/*
 * Reads the number table and brings any of its numbers within reach of a click. A number's length
 * picks the panel and, for three digits, its first digit picks the page, so reaching comes before
 * clicking. The readers look up their objects on every call, while the routines pause after each
 * panel or page change before they go on.
 */
#include "runner/probes/number_probes.h"

#include "engine/core/strings.h"
#include "runner/checks/checks.h"
#include "runner/checks/waits.h"
#include "runner/input/finders.h"
#include "runner/input/pointer.h"
#include "runner/navigation.h"
#include "runner/output.h"
#include "runner/probes/view_probes.h"
#include "session/text_format.h"
#include "tables/number_digit/number/number_round_controller.h"

namespace baize::runner {
namespace {

using PanelMode = PanelFocusController::PanelFocusMode;

// Shared by both waits for a countdown below.
constexpr double kRoundDeadline = 150;
// How a history column ends whose newest cell is blank.
constexpr std::string_view kBlankHistoryEnd = ",]";

std::string NumberText(Ref<Text> GameView::*member) { return TextOf(GetMemberOf<NumberGameView>(member)); }

// The length alone decides: "7" belongs to the one-digit panel, "47" to the two-digit one, and any
// other length to the three-digit one. Nothing happens when focusing is disabled or the right
// panel is already enlarged.
Routine FocusPanelOfRoutine(std::string_view number) {
  PanelFocusController& focus = Required<PanelFocusController>();
  const PanelMode mode = number.size() == 1   ? PanelMode::OneDigitPanel
                         : number.size() == 2 ? PanelMode::TwoDigitPanel
                                              : PanelMode::ThreeDigitPanel;
  if (!focus.Enabled() || focus.Mode == mode) co_return;
  // Another enlarged panel is put back first and given time to settle. Going from "7" to "47"
  // therefore takes one unfocus, 0.4 seconds, one click and another 0.5 seconds.
  if (focus.Mode != PanelMode::None) {
    focus.Unfocus();
    co_await Seconds(0.4);
  }
  ClickObject(focus.FocusButtonOf(mode), fmt::format("the {}-digit panel", number.size()));
  co_await Seconds(0.5);
}

Routine TurnToPageOfRoutine(std::string_view number) {
  const HundredsPageTabs& tabs = Required<HundredsPageTabs>();
  // Subtracting '0' turns the first digit into the page index: "523" gives 5, which is the tab
  // logged as "tab 500". Shorter numbers have no page, and the selected page is not clicked again.
  if (number.size() != 3 || number.front() - '0' == tabs.SelectedPage) co_return;
  ClickObject(tabs.Tabs.at(number.front() - '0'), fmt::format("tab {}00", number.front()));
  co_await Seconds(0.3);
}

}  // namespace

std::string GetNumberTimerText() { return std::string(Trim(NumberText(&GameView::TimerText))); }
std::string GetNumberPhaseText() { return NumberText(&GameView::MessageText); }
std::string GetNumberStakeText() { return NumberText(&GameView::StakeText); }
std::string GetNumberWinText() { return NumberText(&GameView::WinText); }
bool IsNumberCollectEnabled() { return IsInteractable(GetMemberOf<NumberGameView>(&GameView::CollectButton)); }

int GetNumberTimerSeconds() {
  const std::string text = GetNumberTimerText();
  // The length is tested first, which keeps the index 2 inside the text. "1:05" has four
  // characters and gives -1.
  return text.size() == 5 && text[2] == ':' ? ParseCountdown(text) : -1;
}

bool IsNumberRevealing() {
  const auto reveal = GetMember(&NumberGameView::RevealView);
  return reveal && reveal->IsRevealing();
}

// Empty when there is no reveal view, which a caller cannot tell from a view that shows no result.
std::string GetNumberShownResult() {
  const auto reveal = GetMember(&NumberGameView::RevealView);
  return reveal ? reveal->ShownResultText() : "";
}

std::string GetNumberHistoryText() {
  const auto* history = FindComponent<ResultHistoryColumns>();
  if (!history) return kNoneMarker;
  return fmt::format("one [{}] two [{}] three [{}]", history->GetColumnText(1), history->GetColumnText(2),
                     history->GetColumnText(3));
}

std::string GetNumberStatusLine() {
  return fmt::format("countdown {}, balance {}, win {}, stake {}, result [{}], \"{}\"", GetNumberTimerText(),
                     GetViewBalanceText(), GetNumberWinText(), GetNumberStakeText(), GetNumberShownResult(),
                     GetNumberPhaseText());
}

NumberBetButton* GetNumberButton(std::string_view id) {
  const auto* board = FindComponent<NumberBetBoard>();
  return board ? board->GetButton(id) : nullptr;
}

// A lit button with a stake of 50 reads "50 lit", and an unlit one "50". Stake and light can thus
// be compared as one text.
std::string GetNumberButtonState(std::string_view id) {
  const NumberBetButton* button = GetNumberButton(id);
  if (!button) return kNoneMarker;
  const std::string stake = TextFormat::FormatNumber(button->Amount);
  return button->IsHighlighted() ? stake + " " + kHighlightedMarker : stake;
}

Routine EnterNumberGameRoutine(std::string label) {
  // The result is not used. Without the table, the countdown reads as -1 and the history as the
  // none marker, so both checks below fail.
  co_await ArriveAtTableRoutine(NumberCase(), 25);
  const std::string first_status = GetNumberStatusLine();
  Capture("Numbers: entry " + label);
  co_await Seconds(2);
  Log("{}: entered with {}; now {}", label, first_status, GetNumberStatusLine());
  Check(GetNumberTimerSeconds() >= 0, label + ": the countdown shows", GetNumberTimerText());
  const std::string history = GetNumberHistoryText();
  // A column such as "[3,]" ends in a blank newest cell and fails the check, even when the other
  // columns are filled. The text is read once, so the failure shows exactly what was judged.
  Check(history != kNoneMarker && !Contains(history, kBlankHistoryEnd), label + ": the history shows results", history);
}

// The panel comes first and the page second. Both steps return at once when their part is already
// in place, so repeating the call for the same number clicks nothing. The number is only a view,
// and its text must outlive the waits.
Routine ReachNumberRoutine(std::string_view number) {
  co_await FocusPanelOfRoutine(number);
  co_await TurnToPageOfRoutine(number);
}

// Does not enlarge a panel or turn a page. The caller does that first, or uses
// SelectNumberRoutine, which does both.
void ClickNumber(std::string_view number) {
  const NumberBetButton* button = GetNumberButton(number);
  if (!button) return LogFail("The number table has no number {}", number);
  ClickObject(button, fmt::format("number {}", number));
}

Routine SelectNumberRoutine(std::string_view number) {
  co_await ReachNumberRoutine(number);
  ClickNumber(number);
  // Gives the table one frame after the click before the caller goes on to read it.
  co_await NextFrame();
}

Routine ClosePanelRoutine() {
  PanelFocusController& focus = Required<PanelFocusController>();
  // With no panel enlarged, the routine ends without the pause.
  if (focus.Mode == PanelMode::None) co_return;
  focus.Unfocus();
  co_await Seconds(0.5);
}

Routine WaitCountdownAtLeastRoutine(int seconds_left) {
  return WaitFreshBettingRoutine(seconds_left, kRoundDeadline, &GetNumberStatusLine);
}

// Waits for an exact value, where the wait above asks for a fresh round.
Routine WaitCountdownEqualsRoutine(int seconds_left) { return WaitTimerEqualsRoutine(seconds_left, kRoundDeadline); }

}  // namespace baize::runner
