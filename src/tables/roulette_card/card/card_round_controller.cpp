/*
 * Steers the card table through the hooks of RoundController. Near the end of a closed round the
 * dealer cycles through the deck, then the outcome is dealt and the winning spots light up; after
 * a lost round they blink and go out, otherwise they stay lit until a later step clears them.
 * WinBlink holds the running blink, which clears the winners at its own end, so code that lights
 * new ones has to stop it first.
 */
#include "tables/roulette_card/card/card_round_controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/search.h"
#include "session/wire.h"

namespace baize {

CardRoundController::CardRoundController()
    : RoundController({.GameKey = kCardsGameKey, .DefaultMinStake = 10, .TickFromSecond = 10, .LogsPolls = false}) {}

void CardRoundController::Awake() {
  RoundController::Awake();
  View = FindComponent<CardGameView>();
  Board = FindComponent<CardBetBoard>();
  Audio = FindComponent<CardGameAudio>();
  Hand = FindComponent<CardHandView>();
  FlyEffect = FindComponent<FlyToTargetEffect>();
}

void CardRoundController::SetUpTable(const GameConfig& config) {
  // A config without a positive length leaves the field's default of 45 seconds.
  if (config.BettingSeconds > 0) BettingSeconds = config.BettingSeconds;
  Board->RegisterSpots(View->GetSpots(), View->ChipBadgePrefab);
  Board->SpotClicked.Subscribe(*this, &CardRoundController::OnSpotClicked);
}

void CardRoundController::ShowLastResult(const UncollectedWin* win, StateSource source) {
  if (!win || source == StateSource::Cache) return ShowLastCards(std::nullopt);
  // A win whose round is still in the history with its outcome is shown with both its card and its
  // piles.
  const auto entry = std::ranges::find(History, win->RoundNumber, &HistoryEntry::RoundNumber);
  if (entry != History.end() && entry->Outcome) return ShowLastCards(win->RoundNumber);
  // The win is older than the history, and knows its own card but not the piles.
  View->Dealer->ShowCard(win->Result, win->Suit);
  View->Dealer->HidePiles();
}

void CardRoundController::ShowLastCards(std::optional<std::int64_t> round_number) {
  // An empty round number equals no entry's, so the search finds nothing and the newest entry is
  // taken instead.
  auto entry = std::ranges::find(History, round_number, &HistoryEntry::RoundNumber);
  if (entry == History.end()) entry = History.begin();
  if (entry == History.end() || !entry->Outcome) return;
  View->Dealer->ShowCard(entry->Outcome->Value, entry->Outcome->Suit);
  round_number ? View->Dealer->ShowPiles(entry->Outcome->Cards) : View->Dealer->HidePiles();
}

void CardRoundController::OnStateLoaded(const UncollectedWin* win) {
  // The load has skipped the reveal that would have ended the cycle.
  if (Round->Status == kBettingStatus) View->Dealer->StopCardCycle();
  if (win) {
    // A win that was reported late finds its round blinking as lost, and that blink would end by clearing the winners.
    StopWinBlink();
    View->ShowWinners(GetWinningSpots(win->Result, win->Suit, win->Special), win->Special);
  } else if (!WinBlink) {
    // A blink that is still running is left alone, as it clears the winners when it ends.
    View->ClearWinners();
  }
  View->SetDealerShown(!win && Board->ConfirmedTotal() > 0);
}

void CardRoundController::OnSpotClicked(CardBetSpot& spot) {
  // The order matters: chips are placed only if the press counts as a stake, and one flies only
  // once PlaceChips has succeeded.
  if (!PressPlacesStake(spot) || !PlaceChips({&spot})) return;
  if (FlyEffect) FlyEffect->Play(spot.BadgeAnchor ? spot.BadgeAnchor.Get() : &spot.GetNode());
}

void CardRoundController::ClearShownResult() {
  StopWinBlink();
  View->Dealer->HidePiles();
}

void CardRoundController::StopWinBlink() {
  if (!WinBlink) return;
  // A stopped blink never reaches its own ClearWinners, so the clearing is done here.
  WinBlink.Stop();
  View->ClearWinners();
}

void CardRoundController::CallDealer() {
  StopWinBlink();
  // Winners that are lit without a blink pass through StopWinBlink untouched, so they need this
  // call.
  View->ClearWinners();
  View->SetDealerShown(true);
}

void CardRoundController::OnClosedFrame(int seconds_left) {
  // With the default of 5 the cycle may start at 5 seconds left but not at 6. Winnings hold it
  // back, and the IsCycling test keeps a running cycle from being started again.
  if (Winnings > 0 || static_cast<float>(seconds_left) > CycleStartSeconds || View->Dealer->IsCycling) return;
  // Until the table hears of the next round, it stands closed on one whose card has been drawn.
  if (!History.empty() && History.front().RoundNumber >= Round->RoundNumber) return;
  CallDealer();
  View->Dealer->StartCardCycle();
  Audio->PlayEffect(Audio->CycleClip);
  View->SetMessage(kRevealingText);
}

std::string CardRoundController::DescribeOutcome(const RoundOutcome& outcome) const {
  return fmt::format("{}, suit {}, side {}, count {}", outcome.Value, outcome.Suit, outcome.Special, outcome.Count);
}

Routine CardRoundController::ShowOutcomeRoutine(std::int64_t, RoundOutcome outcome) {
  CallDealer();
  const auto on_card = [this] { Audio->PlayEffect(Audio->DealClip); };
  View->Dealer->PlayDeal(outcome.Value, outcome.Suit, outcome.Cards, on_card, nullptr);
  // The routine waits here so that it does not refresh the row or light the spots while the cards
  // are still being dealt.
  co_await Until([this] { return !View->Dealer->IsDealing; });

  View->SetDealerShown(false);
  ShowHistory();
  View->ShowWinners(GetWinningSpots(outcome.Value, outcome.Suit, outcome.Special), outcome.Special);
}

CardGameView::SpotList CardRoundController::GetWinningSpots(std::string_view rank, std::string_view suit,
                                                            std::string_view special) const {
  CardGameView::SpotList spots;
  for (const std::string& key : WinningKeys(rank, suit, special)) {
    // A key for which the board has no spot is skipped.
    if (CardBetSpot* spot = Board->GetSpot(key)) spots.emplace_back(spot);
  }
  return spots;
}

void CardRoundController::OnRevealEnded(Verdict verdict, const RoundOutcome&) {
  // The handle is kept so that StopWinBlink can end the blink early, before new winners are shown.
  if (verdict == Verdict::Lost) WinBlink = StartRoutine(View->WinBlinkRoutine(WinnerBlinkSeconds));
}

void CardRoundController::OnCollected() {
  View->ClearWinners();
  View->Dealer->HidePiles();
}

}  // namespace baize
