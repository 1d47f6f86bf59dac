// The number table's rounds: group presses, a limit for each number, the zoom, and three winners to a result.
#pragma once

#include "tables/common/round_controller.h"
#include "tables/number_digit/number/number_bet_board.h"
#include "tables/number_digit/number/number_game_audio.h"
#include "tables/number_digit/number/number_game_view.h"
#include "tables/number_digit/number/result_history_columns.h"

namespace baize {

// Supplies the number table's part of a round. RoundController reaches the private overrides
// through virtual calls, and the short ones only pass the work on: history to HistoryColumns,
// winning buttons to View, and the end of betting to Focus.
class NumberRoundController final : public RoundController {
 public:
  NumberRoundController();

  float ZoomOutDelay = 1;
  float WinnerBlinkSeconds = 5;

  Ref<NumberGameView> View;
  Ref<NumberBetBoard> Board;
  Ref<NumberGameAudio> Audio;
  Ref<ResultHistoryColumns> HistoryColumns;
  Ref<PanelFocusController> Focus;

  // The result whose winnings wait, or empty.
  std::string UncollectedResult;
  // ShowWinnings hands these buttons to the view along with the waiting flag, so they must still
  // be the right ones whenever the base class calls it.
  NumberButtons Winners;
  RoutineHandle WinHighlight;

  void Awake() override;

 private:
  void SetUpTable(const GameConfig& config) override;
  void ShowHistory() override { HistoryColumns->FillAll(History); }
  void ShowLastResult(const UncollectedWin* win, StateSource source) override;
  void OnStateLoaded(const UncollectedWin* win) override;
  void ShowWinnings(bool waiting) override { View->ShowWinners(waiting, Winners); }
  // Plays the animated return, so a panel still enlarged when betting closes glides home instead
  // of jumping.
  void OnBettingClosed() override { Focus->Unfocus(); }
  void ClearShownResult() override;
  void ApplyBetLock() override;
  // The outcome comes by value, so the coroutine's frame holds its own copy across every
  // suspension; a reference could outlive the caller's object.
  Routine ShowOutcomeRoutine(std::int64_t round_number, RoundOutcome outcome) override;
  Routine ShowVerdictRoutine(Verdict verdict, RoundOutcome outcome) override;
  void OnRevealEnded(Verdict verdict, const RoundOutcome& outcome) override;
  void OnCollected() override;

  void OnButtonClicked(NumberBetButton& button);
  void OnGroupClicked(const NumberGroupButton& group);
  void PlaceCellBets(const std::vector<const NumberBetButton*>& buttons);

  void HighlightResult(std::string_view result);
  void ClearWinners();
  Routine WinHighlightRoutine(float seconds);
};

}  // namespace baize
