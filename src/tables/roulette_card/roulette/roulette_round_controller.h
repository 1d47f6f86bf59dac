// The roulette's round: one chip a press up to each spot's limit, a layout that makes room, and the spin.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tables/common/round_controller.h"
#include "tables/roulette_card/roulette/roulette_bet_board.h"
#include "tables/roulette_card/roulette/roulette_game_audio.h"
#include "tables/roulette_card/roulette/roulette_game_view.h"
#include "tables/roulette_card/roulette/roulette_panel_focus_controller.h"
#include "tables/roulette_card/roulette/roulette_result_history.h"

namespace baize {

inline constexpr std::string_view kRouletteNoStakesPrompt =
    "Place your bets: pick a chip and press a number, a line or a box.";
inline constexpr std::string_view kRouletteCollectFirstText = "Collect your winnings before the next spin.";

class RouletteRoundController final : public RoundController {
 public:
  // From the verdict to the zoom out, and from there to the next round's betting.
  float ZoomOutDelay = 1;
  float AfterZoomDelay = 1.5f;

  Ref<RouletteGameView> View;
  Ref<RouletteBetBoard> Board;
  Ref<RouletteGameAudio> Audio;
  Ref<RouletteResultHistory> HistoryStrip;
  Ref<RoulettePanelFocusController> Focus;
  // The number whose winnings wait.
  Ref<RouletteBetSpot> WinnerSpot;

  RouletteRoundController();

  void OnSpotClicked(RouletteBetSpot& spot);
  std::string MinBetText() const override { return std::string(kRouletteNoStakesPrompt); }

  void Awake() override;

 private:
  void SetUpTable(const GameConfig& config) override;
  void ShowHistory() override;
  void ShowLastResult(const UncollectedWin* win, StateSource source) override;
  void OnStateLoaded(const UncollectedWin* win) override;
  void ShowWinnings(bool waiting) override { View->ShowWinner(waiting, WinnerSpot.Get()); }

  void OnBettingClosed() override { Focus->SetCollapsed(false); }
  bool AcceptsRebet() override;
  void OnPendingCleared() override { Focus->SetCollapsed(false); }
  void OnStakesConfirmed() override { Focus->SetCollapsed(false); }
  void ApplyBetLock() override;
  void UpdateUndoButton() { RefreshUndo(); }

  std::string DescribeOutcome(const RoundOutcome& outcome) const override { return outcome.Value; }
  Routine ShowOutcomeRoutine(std::int64_t round_number, RoundOutcome outcome) override;
  Routine ShowVerdictRoutine(Verdict verdict, RoundOutcome outcome) override;
  void OnCollected() override { WinnerSpot = nullptr; }
  // The stakes as the spots show them, unrounded: a rebet is what the player chose, and is rounded when it is sent.
  std::vector<BetEntry> BuildRebetEntries() const override;

  // Says so when it does not.
  bool FitsLimit(const RouletteBetSpot& spot, float amount) const;
};

}  // namespace baize
