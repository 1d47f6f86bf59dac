/*
 * Runs the table's repeating effects as routines: the idle frames from Start on, the wheel frames
 * during a spin and the blink while a winner is shown. The handles of the last two are kept, so
 * that a repeated call does not run an effect twice and the end of one can restore the resting
 * look.
 */
#include "tables/roulette_card/roulette/roulette_game_view.h"

#include <algorithm>

#include "tables/common/blink.h"
#include "tables/roulette_card/roulette/roulette_bet_board.h"

namespace baize {
namespace {

constexpr double kWinnerBlinkSeconds = 0.4;
constexpr float kShortestFrameSeconds = 0.04f;

// Half the frame time, but at least 0.04: the default 0.2 gives 0.1, while 0.06 gives 0.04.
float StepSeconds(float frame_time) { return std::max(frame_time / 2, kShortestFrameSeconds); }

}  // namespace

void RouletteGameView::Start() {
  if (ExtraLabel) ExtraLabel->GetNode().Parent()->SetActive(false);
  if (ExtraObject) ExtraObject->SetActive(false);
  StartRoutine(IdleFramesRoutine());
  SetWheelSpinning(false);
}

std::string RouletteGameView::FormatLimitMessage() {
  return GameView::FormatLimitMessage(RouletteBetBoard::kSpotLimit);
}

std::vector<RouletteBetSpot*> RouletteGameView::GetSpots() const {
  std::vector<RouletteBetSpot*> spots;
  for (const Ref<Button>& button : SpotButtons) {
    if (auto* spot = button ? button->GetNode().Get<RouletteBetSpot>() : nullptr) spots.push_back(spot);
  }
  return spots;
}

void RouletteGameView::SetConfirmOrRebet(bool staked, bool rebet_offered) {
  GameView::SetConfirmOrRebet(staked, rebet_offered);
  if (ConfirmCompanion) ConfirmCompanion->SetActive(false);
}

void RouletteGameView::ShowWinner(bool on, RouletteBetSpot* spot) {
  CollectButton->SetInteractable(on);
  WinnerPulse.Stop();
  // Must run before WinnerSpot changes, or a blink stopped in its lit phase would leave the old
  // spot alight.
  LightWinner(false);
  WinnerSpot = on ? spot : nullptr;
  if (on) WinnerPulse = StartRoutine(SpotBlinkRoutine());
}

void RouletteGameView::LightWinner(bool on) const {
  SetVisible(WinnerMarker, on);
  if (WinnerSpot) WinnerSpot->SetHighlight(on ? 1 : 0);
}

Routine RouletteGameView::SpotBlinkRoutine() {
  return AlternateRoutine(kForever, kWinnerBlinkSeconds, [this](bool on) { LightWinner(on); });
}

void RouletteGameView::SetWheelSpinning(bool on) {
  if (on) {
    // A repeated call during a spin keeps the running routine, so the frames do not start over.
    if (!WheelSpinHandle) WheelSpinHandle = StartRoutine(WheelSpinRoutine());
    return;
  }
  WheelSpinHandle.Stop();
  // Stopping alone would leave the last spin frame on the wheel.
  if (WheelRenderer && WheelRestSprite) WheelRenderer->Picture = WheelRestSprite;
}

Routine RouletteGameView::WheelSpinRoutine() {
  return CycleFramesRoutine(WheelRenderer, SpinFrames, StepSeconds(FrameTime));
}

Routine RouletteGameView::IdleFramesRoutine() {
  return CycleFramesRoutine(IdleImage, IdleFrames, StepSeconds(FrameTime));
}

}  // namespace baize
