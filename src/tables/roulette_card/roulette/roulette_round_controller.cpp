/*
 * Runs a round of roulette on top of the shared RoundController. SetUpTable registers the view's
 * spots with the board, whose clicks come back here to be checked against the limit and turned
 * into stakes. ShowOutcomeRoutine then zooms in and waits for the wheel, and ShowVerdictRoutine
 * marks the winning number and zooms out again. The focus controller is told to collapse after a
 * placed chip and to expand when betting closes, or when stakes are cleared or confirmed.
 */
#include "tables/roulette_card/roulette/roulette_round_controller.h"

#include <algorithm>

#include "engine/scene/search.h"
#include "session/wire.h"

namespace baize {

// The build fails if a reworded text loses the prefix that it must begin with.
static_assert(kRouletteNoStakesPrompt.starts_with(kOpenBettingPrefix));
static_assert(kRouletteCollectFirstText.starts_with(kCollectFirstPrefix));

RouletteRoundController::RouletteRoundController()
    : RoundController({.GameKey = kRouletteGameKey,
                       .CollectFirstText = kRouletteCollectFirstText,
                       .AfterCollectText = kRouletteNoStakesPrompt,
                       .TickVolume = 1,
                       .WaitsForPayoutWithoutStakes = false}) {}

void RouletteRoundController::Awake() {
  RoundController::Awake();
  View = FindComponent<RouletteGameView>();
  Board = FindComponent<RouletteBetBoard>();
  Audio = FindComponent<RouletteGameAudio>();
  HistoryStrip = FindComponent<RouletteResultHistory>();
  Focus = FindComponent<RoulettePanelFocusController>();
}

void RouletteRoundController::SetUpTable(const GameConfig&) {
  Board->RegisterSpots(View->GetSpots(), *View->ChipBadgePrefab);
  Board->SpotClicked.Subscribe(*this, &RouletteRoundController::OnSpotClicked);
  if (!Focus->CollapseButton) return;
  Focus->CollapseButton->Clicked.Subscribe(*this, [this] {
    if (BetsOpen()) Focus->SetCollapsed(true);
  });
}

void RouletteRoundController::ShowHistory() { HistoryStrip->Build(History, *View->HistoryItemPrefab); }

void RouletteRoundController::ShowLastResult(const UncollectedWin* win, StateSource) {
  View->WheelPlayer->ShowLoop(LastResultValue(win));
}

void RouletteRoundController::OnStateLoaded(const UncollectedWin* win) {
  // Without a win to collect, this also clears the spot of an earlier one.
  WinnerSpot = win ? Board->GetSpot(win->Result) : nullptr;
}

void RouletteRoundController::OnSpotClicked(RouletteBetSpot& spot) {
  // The order matters: the limit message can appear only for a press that places a stake, and the
  // layout is enlarged only once the chip is down.
  if (PressPlacesStake(spot) && FitsLimit(spot, Board->ChipValue) && PlaceChips({&spot})) Focus->SetCollapsed(true);
}

bool RouletteRoundController::AcceptsRebet() {
  // The check stops at the first stake over its limit, so the message is set once at most. An
  // empty rebet passes.
  return std::ranges::all_of(Board->StakesOf(RebetEntries), [this](const Stake& stake) {
    return FitsLimit(*Board->GetSpot(stake.Key), stake.Amount);
  });
}

bool RouletteRoundController::FitsLimit(const RouletteBetSpot& spot, float amount) const {
  const bool fits = Board->CanPlace(spot, amount);
  if (!fits) View->SetMessage(RouletteGameView::FormatLimitMessage());
  return fits;
}

void RouletteRoundController::ApplyBetLock() {
  RoundController::ApplyBetLock();
  if (Focus->CollapseButton) Focus->CollapseButton->SetInteractable(BetsOpen());
}

std::vector<BetEntry> RouletteRoundController::BuildRebetEntries() const {
  std::vector<BetEntry> entries;
  for (const RouletteBetSpot* spot : View->GetSpots()) {
    if (spot->Amount > 0) entries.push_back({spot->Keys, static_cast<double>(spot->Amount)});
  }
  return entries;
}

Routine RouletteRoundController::ShowOutcomeRoutine(std::int64_t, RoundOutcome outcome) {
  Focus->ZoomIn();
  Audio->PlaySpin();
  View->SetWheelSpinning(true);
  // No callback is given, because the routine itself waits until the player stops.
  View->WheelPlayer->Play(outcome.Value, nullptr);
  co_await Until([this] { return !View->WheelPlayer->IsPlaying(); });
  View->SetWheelSpinning(false);
  Audio->EndSpin();
  // Drawn only after the wheel has stopped, or the strip would give the result away.
  ShowHistory();
}

Routine RouletteRoundController::ShowVerdictRoutine(Verdict verdict, RoundOutcome outcome) {
  RouletteBetSpot* const winning = Board->GetSpot(outcome.Value);
  if (verdict == Verdict::Won) {
    // Must be set before ShowWinnings, which passes this spot to the view.
    WinnerSpot = winning;
    ShowWinnings(true);
    View->SetMessage(kWonText);
  } else if (winning) {
    // The flash runs beside this routine and lasts as long as both waits below: 1 + 1.5 = 2.5
    // seconds by default.
    StartRoutine(winning->WinFlashRoutine(ZoomOutDelay + AfterZoomDelay));
  }
  co_await Seconds(ZoomOutDelay);
  Focus->ZoomOut();
  co_await Seconds(AfterZoomDelay);
}

}  // namespace baize
