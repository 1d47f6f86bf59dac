/*
 * Shows the countdown, the dealer and the winning spots of the card table. ShowWinners keeps the
 * winning spots and the side marker in WinnerSpots and WinnerMarkers, and SetWinnersShown switches
 * both lists together, so a blink or pulse can turn them off and on without losing them.
 * ClearWinners turns them off first and then forgets them.
 */
#include "tables/roulette_card/card/card_game_view.h"

#include <fmt/format.h>

#include <algorithm>

#include "tables/common/blink.h"

namespace baize {
namespace {

constexpr int kUrgentSeconds = 10;
constexpr double kWinBlinkStepSeconds = 0.25;
constexpr double kScalePulseSeconds = 0.6;
constexpr Vec2 kSwollen{1.04f, 1.04f};

std::string_view MarkerNameOf(std::string_view special) {
  if (special == kLeftSideCode) return CardGameView::kLeftMarkerName;
  return special == kRightSideCode ? CardGameView::kRightMarkerName : "";
}

}  // namespace

void CardGameView::Awake() {
  GameView::Awake();
  if (ExtraObject) ExtraObject->GetNode().SetActive(false);
  SetShown(ExtraMarker, false);
  // Kept before SetTimer can turn the bar to UrgentColour, so that the next countdown gets the
  // usual colour back.
  if (TimerFill) timer_fill_colour_ = TimerFill->Tint;
  // Found before SetDealerShown runs, which hides the figure through this node.
  if (Dealer && Dealer->Figure) DealerStage = Dealer->Figure->GetNode().Parent();
  SetDealerShown(false);
}

void CardGameView::Start() { StartRoutine(ScalePulseRoutine()); }

CardGameView::SpotList CardGameView::GetSpots() const {
  SpotList spots = Spots;
  std::erase_if(spots, [](const Ref<CardBetSpot>& spot) { return !spot; });
  return spots;
}

void CardGameView::SetTimer(int seconds, int total_seconds) {
  if (TimerText) TimerText->Content = fmt::format("{:02}", seconds);
  if (!TimerFill) return;
  // 15 of 45 seconds fill a third of the bar; a total below 1 empties it instead of dividing by
  // zero.
  const float share = total_seconds < 1 ? 0 : static_cast<float>(seconds) / static_cast<float>(total_seconds);
  TimerFill->FillAmount = std::clamp(share, 0.0f, 1.0f);
  TimerFill->Tint = seconds <= kUrgentSeconds ? UrgentColour : timer_fill_colour_;
}

void CardGameView::SetBettingEnabled(bool betting, bool pending) {
  GameView::SetBettingEnabled(betting, pending);
  for (const Ref<Button>& button : {UndoButton, ClearButton}) {
    if (button) button->GetNode().SetActive(pending);
  }
}

void CardGameView::SetDealerShown(bool on) {
  if (DealerStage) DealerStage->SetActive(on);
  if (Dealer) Dealer->SetTalking(on);
}

void CardGameView::ShowWinners(SpotList spots, std::string_view special) {
  // Puts out the previous winners while their list is still here; if it were replaced first, they
  // would stay lit.
  ClearWinners();
  WinnerSpots = std::move(spots);
  // A card that won no side lights no marker, whatever the markers are called.
  const std::string_view name = MarkerNameOf(special);
  const auto marker =
      std::ranges::find_if(SideMarkers, [name](const Ref<Node>& each) { return each && each->Name == name; });
  if (!name.empty() && marker != SideMarkers.end()) WinnerMarkers = {*marker};
  SetWinnersShown(true);
}

void CardGameView::SetWinnersShown(bool on) {
  for (const Ref<CardBetSpot>& spot : WinnerSpots) {
    if (spot) spot->SetHighlighted(on);
  }
  for (const Ref<Node>& marker : WinnerMarkers) SetShown(marker, on);
}

void CardGameView::ClearWinners() {
  SetWinnersShown(false);
  WinnerSpots.clear();
  WinnerMarkers.clear();
}

bool CardGameView::AnyWinnerHighlighted() const {
  return std::ranges::any_of(WinnerSpots, [](const Ref<CardBetSpot>& spot) { return spot && spot->IsHighlighted(); });
}

Routine CardGameView::WinBlinkRoutine(float seconds) {
  const std::function<void(bool)> show = [this](bool on) { SetWinnersShown(on); };
  co_await AlternateRoutine(seconds, kWinBlinkStepSeconds, show);
  // The blink may end on either phase, so this leaves the spots unlit and the lists empty.
  ClearWinners();
}

Routine CardGameView::ScalePulseRoutine() {
  // Checked once here, because the swell below uses both nodes without looking again for as long
  // as it runs.
  if (!PulseObjectA || !PulseObjectB) co_return;
  const std::function<void(bool)> swell = [this](bool first) {
    PulseObjectA->Scale = first ? kSwollen : Vec2{1, 1};
    PulseObjectB->Scale = first ? Vec2{1, 1} : kSwollen;
  };
  co_await AlternateRoutine(kForever, kScalePulseSeconds, swell);
}

}  // namespace baize
