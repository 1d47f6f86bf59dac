/*
 * Drives the winning key's pulse and the switch between the flash and idle objects, of which
 * SetStateObjects activates one and hides the other.
 */
#include "tables/number_digit/digit/digit_game_view.h"

#include "tables/common/blink.h"

namespace baize {
namespace {

constexpr double kStateBlinkStepSeconds = 0.25;

}  // namespace

void DigitGameView::Awake() {
  GameView::Awake();
  if (StartHiddenPanel) StartHiddenPanel->GetNode().SetActive(false);
  SetVisible(SpareMarkerA, false);
  SetVisible(SpareMarkerB, false);
  SetStateObjects(false);
}

DigitKeys DigitGameView::GetKeys() const {
  DigitKeys keys = Keys;
  std::erase_if(keys, [](const Ref<DigitBetKey>& key) { return !key; });
  return keys;
}

void DigitGameView::ShowWinners(bool on, DigitBetKey* key) {
  // A pulse may have left the last winner lit or dark, so it returns to the look its stake calls
  // for before being replaced.
  if (ShownWinner) ShownWinner->RefreshHighlight();
  ShownWinner = on ? key : nullptr;
  SetCollectEnabled(on);
}

void DigitGameView::OnWinnerPulse(bool high) {
  if (ShownWinner) ShownWinner->SetHighlighted(!high);
}

void DigitGameView::StartStateBlink(float seconds) {
  // Ends a blink that is still running, or two would switch the same objects.
  StateBlink.Stop();
  StateBlink = StartRoutine(StateBlinkRoutine(seconds));
}

void DigitGameView::SetStateObjects(bool flash) const {
  if (FlashStateObject) FlashStateObject->SetActive(flash);
  if (IdleStateObject) IdleStateObject->SetActive(!flash);
}

Routine DigitGameView::StateBlinkRoutine(float seconds) {
  co_await AlternateRoutine(seconds, kStateBlinkStepSeconds, [this](bool flash) { SetStateObjects(flash); });
  // Leaves the idle object showing, whichever phase the blink ended in.
  SetStateObjects(false);
}

}  // namespace baize
