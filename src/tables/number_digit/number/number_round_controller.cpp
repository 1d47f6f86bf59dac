/*
 * Runs a round of the number table, from clicks to chips and from the outcome to its highlighted
 * winners. Clicks on single numbers and on groups meet in PlaceCellBets, which checks the limits.
 * An outcome is spun first and highlighted afterwards; a lost round then blinks and clears itself,
 * while a won result is remembered in UncollectedResult until it is collected.
 */
#include "tables/number_digit/number/number_round_controller.h"

#include "engine/scene/search.h"
#include "session/wire.h"
#include "tables/common/blink.h"

namespace baize {
namespace {

constexpr double kWinnerBlinkStep = 0.25;

float LimitOf(const NumberBetButton& button) { return NumberBetBoard::LimitForDigits(button.DigitCount()); }

}  // namespace

NumberRoundController::NumberRoundController() : RoundController({.GameKey = kNumbersGameKey, .DefaultMinStake = 1}) {}

void NumberRoundController::Awake() {
  RoundController::Awake();
  View = FindComponent<NumberGameView>();
  Board = FindComponent<NumberBetBoard>();
  Audio = FindComponent<NumberGameAudio>();
  HistoryColumns = FindComponent<ResultHistoryColumns>();
  Focus = FindComponent<PanelFocusController>();
}

void NumberRoundController::SetUpTable(const GameConfig&) {
  // The buttons are registered before the click handlers are connected, as OnGroupClicked looks
  // them up on the board by number.
  Board->RegisterButtons(View->GetAllButtons());
  Board->ButtonClicked.Subscribe(*this, &NumberRoundController::OnButtonClicked);
  NumberGroupButton::Clicked().Subscribe(*this, &NumberRoundController::OnGroupClicked);
  PlayClickThen(View->FocusOnButton);
  PlayClickThen(View->FocusOffButton);
  for (const auto& tab : View->PageTabs->Tabs) PlayClickThen(tab);
}

void NumberRoundController::ShowLastResult(const UncollectedWin* win, StateSource) {
  const std::string result = LastResultValue(win);
  // The digits show only with a win that carries its own result. Otherwise the rings just rest on
  // the last one.
  if (!result.empty()) View->RevealView->ShowLooping(result, win && !win->Result.empty());
}

void NumberRoundController::OnStateLoaded(const UncollectedWin* win) {
  if (win) {
    UncollectedResult = win->Result;
    HighlightResult(UncollectedResult);
  } else if (!UncollectedResult.empty()) {
    // A result is still remembered but no win is waiting, so it has been collected and its display
    // is cleared.
    OnCollected();
  }
}

void NumberRoundController::ApplyBetLock() {
  RoundController::ApplyBetLock();
  Focus->SetInteractable(Phase != RoundPhase::None && Phase != RoundPhase::Revealing);
}

void NumberRoundController::OnButtonClicked(NumberBetButton& button) {
  if (PressPlacesStake(button)) PlaceCellBets({&button});
}

void NumberRoundController::OnGroupClicked(const NumberGroupButton& group) {
  if (!BetsOpen()) return;
  // A group click always adds chips, so the eraser is put away first.
  Board->SetEraserMode(false);
  std::vector<const NumberBetButton*> buttons;
  for (const std::string& key : group.GetKeys()) {
    if (const NumberBetButton* button = Board->GetButton(key)) buttons.push_back(button);
  }
  PlaceCellBets(buttons);
}

// Puts a chip on each number that has room for one.
void NumberRoundController::PlaceCellBets(const std::vector<const NumberBetButton*>& buttons) {
  if (buttons.empty() || Board->ChipValue <= 0) return;
  std::vector<const BetTarget*> accepted;
  for (const NumberBetButton* button : buttons) {
    const float total = Board->StakeOf(button->Id) + Board->ChipValue;
    // For a three-digit number the limit is 100: with 95 on it a chip of 5 fits, and a chip of 10
    // does not. The tolerance keeps float rounding from refusing a stake that just reaches the
    // limit.
    if (total <= LimitOf(*button) + StakeLedger::kTolerance) accepted.push_back(button);
  }
  // With no number accepted, nothing is placed and only the limit message follows. If placing
  // fails, that message is left out.
  if (!accepted.empty() && !PlaceChips(accepted)) return;
  // The first button's limit can speak for all, since the keys of one group have the same number
  // of digits.
  if (accepted.size() < buttons.size()) View->SetMessage(GameView::FormatLimitMessage(LimitOf(*buttons.front())));
}

void NumberRoundController::ClearShownResult() {
  // While there are winnings, the result stays on show.
  if (Winnings > 0 || Winners.empty()) return;
  ClearWinners();
  View->RevealView->HideResult();
}

Routine NumberRoundController::ShowOutcomeRoutine(std::int64_t, RoundOutcome outcome) {
  ClearWinners();
  Focus->Unfocus();
  Focus->ZoomIn();
  Audio->PlaySpin();
  // Nothing is left to do in the callback, because the next line waits for the reveal to end.
  View->RevealView->PlayReveal(outcome.Value, [] {});
  co_await Until([this] { return !View->RevealView->IsRevealing(); });
  Audio->EndSpin();
  ShowHistory();
  // Comes after the wait, so that the winners do not give the result away while the rings spin.
  HighlightResult(outcome.Value);
}

Routine NumberRoundController::ShowVerdictRoutine(Verdict verdict, RoundOutcome outcome) {
  if (verdict == Verdict::Won) {
    UncollectedResult = outcome.Value;
    View->SetMessage(kWonText);
  }
  co_await Seconds(ZoomOutDelay);
  Focus->ZoomOut();
}

void NumberRoundController::OnRevealEnded(Verdict verdict, const RoundOutcome&) {
  if (verdict == Verdict::Lost) WinHighlight = StartRoutine(WinHighlightRoutine(WinnerBlinkSeconds));
}

void NumberRoundController::OnCollected() {
  UncollectedResult.clear();
  ClearWinners();
  View->RevealView->HideResult();
}

// The result wins on three numbers: on itself, on its last two digits and on its last.
void NumberRoundController::HighlightResult(std::string_view result) {
  // Clears before the length is checked, so an empty result still removes the old winners.
  ClearWinners();
  if (result.size() != 3) return;
  View->PageTabs->SelectPage(result.front() - '0');
  // Result "507" opens page 5 and lights 507, 07 and 7. The digit count tells the three apart on
  // the board.
  for (const std::string_view number : {result, result.substr(1), result.substr(2)}) {
    if (NumberBetButton* button = Board->GetButton(number)) Winners.emplace_back(button);
  }
  SetHighlighted(Winners, true);
}

void NumberRoundController::ClearWinners() {
  // The blink is stopped first, or it could go on after the winners are cleared.
  WinHighlight.Stop();
  SetHighlighted(std::exchange(Winners, {}), false);
}

Routine NumberRoundController::WinHighlightRoutine(float seconds) {
  co_await AlternateRoutine(seconds, kWinnerBlinkStep, [this](bool on) { SetHighlighted(Winners, on); });
  View->RevealView->StopBlink();
  // Stays the last step, because ClearWinners stops the handle of this very routine.
  ClearWinners();
}

}  // namespace baize
