// The card table's rounds: one card is drawn, the dealer deals to the two piles, and several spots win at once.
#pragma once

#include "tables/common/round_controller.h"
#include "tables/roulette_card/card/card_bet_board.h"
#include "tables/roulette_card/card/card_game_audio.h"
#include "tables/roulette_card/card/card_game_view.h"
#include "tables/roulette_card/card/card_hand_view.h"
#include "tables/roulette_card/card/fly_to_target_effect.h"

namespace baize {

class CardRoundController final : public RoundController {
 public:
  CardRoundController();

  // How long before the end of a round the dealer starts to run through the deck.
  float CycleStartSeconds = 5;
  float WinnerBlinkSeconds = 5;
  // Only the length of the countdown bar: the round's times come from the server.
  int BettingSeconds = 45;

  Ref<CardGameView> View;
  Ref<CardBetBoard> Board;
  Ref<CardGameAudio> Audio;
  Ref<CardHandView> Hand;
  Ref<FlyToTargetEffect> FlyEffect;
  RoutineHandle WinBlink;

  CardGameView::SpotList GetWinningSpots(std::string_view rank, std::string_view suit, std::string_view special) const;

  void Awake() override;

 private:
  void SetUpTable(const GameConfig& config) override;
  void ShowHistory() override { Hand->ShowHand(History); }
  void ShowLastResult(const UncollectedWin* win, StateSource source) override;
  void OnStateLoaded(const UncollectedWin* win) override;
  void ShowWinnings(bool waiting) override { View->SetCollectEnabled(waiting); }

  void ShowCountdown(int seconds, bool /*urgent*/) override { View->SetTimer(seconds, BettingSeconds); }
  void OnClosedFrame(int seconds_left) override;
  void ClearShownResult() override;
  void OnPendingCleared() override { View->SetDealerShown(false); }
  void OnStakesConfirmed() override { View->SetDealerShown(true); }

  std::string DescribeOutcome(const RoundOutcome& outcome) const override;
  Routine ShowOutcomeRoutine(std::int64_t round_number, RoundOutcome outcome) override;
  Routine ShowVerdictRoutine(Verdict, RoundOutcome) override { co_return; }
  void OnRevealEnded(Verdict verdict, const RoundOutcome& outcome) override;
  void OnCollected() override;

  void OnSpotClicked(CardBetSpot& spot);
  // That round's card and piles; without a round, the newest card alone.
  void ShowLastCards(std::optional<std::int64_t> round_number);
  void StopWinBlink();
  void CallDealer();
};

}  // namespace baize
