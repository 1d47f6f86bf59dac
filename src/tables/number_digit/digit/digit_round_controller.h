// The digit table's rounds: one chip to a press, a wheel with a turning emblem, and one winning key to a result.
#pragma once

#include "tables/common/round_controller.h"
#include "tables/number_digit/digit/digit_bet_board.h"
#include "tables/number_digit/digit/digit_game_audio.h"
#include "tables/number_digit/digit/digit_game_view.h"
#include "tables/number_digit/digit/result_history_list.h"

namespace baize {

class DigitRoundController final : public RoundController {
 public:
  DigitRoundController();

  float ResultPause = 1;
  float KeyBlinkSeconds = 4;
  float StateBlinkSeconds = 5;

  Ref<DigitGameView> View;
  Ref<DigitBetBoard> Board;
  Ref<DigitGameAudio> Audio;
  Ref<ResultHistoryList> HistoryList;

  // The key of the result whose winnings wait.
  Ref<DigitBetKey> WinningKey;
  // Points out the key of a result that won nothing.
  RoutineHandle KeyBlink;

  void Awake() override;

 private:
  void SetUpTable(const GameConfig& config) override;
  void ShowHistory() override { HistoryList->Fill(History, View->HistoryItemPrefab.Get()); }
  void ShowLastResult(const UncollectedWin* win, StateSource source) override;
  void OnStateLoaded(const UncollectedWin* win) override;
  void ShowWinnings(bool waiting) override { View->ShowWinners(waiting, WinningKey.Get()); }
  void ClearShownResult() override { StopKeyBlink(); }
  Routine ShowOutcomeRoutine(std::int64_t round_number, RoundOutcome outcome) override;
  Routine ShowVerdictRoutine(Verdict verdict, RoundOutcome outcome) override;
  void OnRevealEnded(Verdict verdict, const RoundOutcome& outcome) override;
  void OnCollected() override { WinningKey = nullptr; }

  void OnKeyClicked(DigitBetKey& key);
  void StopKeyBlink();
};

}  // namespace baize
