/*
 * Fills in the digit table's part of a round. Key clicks become stakes, and a reveal plays the
 * wheel's clip while the emblem follows it, then either keeps the winning key for the collecting
 * or blinks the key of a loss. Awake finds the view, board, audio and history that the other steps
 * use directly, so it has to run before them.
 */
#include "tables/number_digit/digit/digit_round_controller.h"

#include "engine/scene/search.h"
#include "session/wire.h"

namespace baize {

DigitRoundController::DigitRoundController() : RoundController({.GameKey = kDigitsGameKey, .DefaultMinStake = 5}) {}

void DigitRoundController::Awake() {
  RoundController::Awake();
  View = FindComponent<DigitGameView>();
  Board = FindComponent<DigitBetBoard>();
  Audio = FindComponent<DigitGameAudio>();
  HistoryList = FindComponent<ResultHistoryList>();
}

void DigitRoundController::SetUpTable(const GameConfig&) {
  Board->RegisterKeys(View->GetKeys());
  Board->KeyClicked.Subscribe(*this, &DigitRoundController::OnKeyClicked);
}

void DigitRoundController::ShowLastResult(const UncollectedWin* win, StateSource) {
  View->ClipPlayer->ShowLoop(LastResultValue(win));
}

void DigitRoundController::OnStateLoaded(const UncollectedWin* win) {
  WinningKey = win ? Board->GetKey(win->Result) : nullptr;
  // A payout that came late finds the key blinking for a loss, and the two blinks would fight over it.
  if (WinningKey) StopKeyBlink();
}

void DigitRoundController::OnKeyClicked(DigitBetKey& key) {
  if (PressPlacesStake(key)) PlaceChips({&key});
}

// The handle does not tell which key was blinking, so every key redraws its highlight.
void DigitRoundController::StopKeyBlink() {
  if (!KeyBlink) return;
  KeyBlink.Stop();
  for (const auto& key : Board->AllKeys()) key->RefreshHighlight();
}

Routine DigitRoundController::ShowOutcomeRoutine(std::int64_t round_number, RoundOutcome outcome) {
  StopKeyBlink();
  Audio->PlaySpin();
  View->ClipPlayer->Play(outcome.Value, nullptr);
  const auto progress = [this] { return View->ClipPlayer->Progress(); };
  const auto stopped = [this] { return !View->ClipPlayer->IsPlaying(); };
  if (View->Spinner) {
    const int frame = SpriteFrameSpinner::FrameForResult(round_number, outcome.Count);
    // Runs beside this routine instead of being awaited: the emblem reads the wheel's progress
    // frame by frame, and ends on the same condition that is awaited below.
    StartRoutine(View->Spinner->SpinToTargetRoutine(frame, progress, stopped));
  }
  co_await Until(stopped);
  Audio->EndSpin();
  View->StartStateBlink(StateBlinkSeconds);
  ShowHistory();
}

Routine DigitRoundController::ShowVerdictRoutine(Verdict verdict, RoundOutcome outcome) {
  // ShowWinnings hands this key to the view, so a win has to set it. A loss leaves it alone and
  // blinks its key in OnRevealEnded.
  if (verdict == Verdict::Won) WinningKey = Board->GetKey(outcome.Value);
  co_await Seconds(ResultPause);
}

void DigitRoundController::OnRevealEnded(Verdict verdict, const RoundOutcome& outcome) {
  DigitBetKey* key = Board->GetKey(outcome.Value);
  if (verdict == Verdict::Lost && key) KeyBlink = StartRoutine(key->BlinkRoutine(KeyBlinkSeconds));
}

}  // namespace baize
