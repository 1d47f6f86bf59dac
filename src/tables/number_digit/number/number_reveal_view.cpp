/*
 * Plays the spin to a result and shows the three digits in a blinking frame once it ends.
 * ShowResult and HideResult are the two states that the other methods switch between, and both
 * stop the running blink first.
 */
#include "tables/number_digit/number/number_reveal_view.h"

#include "engine/ui/button.h"
#include "tables/common/blink.h"

namespace baize {

void NumberRevealView::Awake() {
  if (StartHiddenItem) StartHiddenItem->GetNode().SetActive(false);
  // The idle pictures must be saved before HideResult, which puts them back.
  ResultImageIdle = ResultImage->Picture;
  frame_idle_ = FrameImage->Picture;
  HideResult();
  // The reveal never comes between the pointer and the table's buttons.
  if (Skeleton) Skeleton->RaycastTarget = false;
  for (Graphic* graphic : GetNode().GetAllInChildren<Graphic>(Search::IncludeInactive)) {
    // Graphics on a node with a button still take the pointer, so such a button goes on working.
    if (!graphic->GetNode().Get<Button>()) graphic->RaycastTarget = false;
  }
}

void NumberRevealView::PlayReveal(std::string_view result, std::function<void()> finished) {
  HideResult();
  Play(result, [this, finished = std::move(finished)] {
    ShowResult(CurrentResult());
    finished();
  });
}

void NumberRevealView::ShowLooping(std::string_view result, bool show_digits) {
  ShowLoop(result);
  show_digits ? ShowResult(result) : HideResult();
}

void NumberRevealView::ShowResult(std::string_view result) {
  // SetDigits reads three characters, so a result of another length is left out. For the same
  // reason HideResult passes three blanks.
  if (result.size() != 3) return;
  ResultText->Content = result;
  SetDigits(result);
  if (!ResultSprites.empty()) ResultImage->Picture = ResultSprites.front();
  ResultObject->SetActive(true);
  StopBlink();
  if (IsActiveAndEnabled()) Blink = StartRoutine(BlinkRoutine());
}

void NumberRevealView::HideResult() {
  StopBlink();
  SetDigits("   ");
  ResultImage->Picture = ResultImageIdle;
  FrameImage->Picture = frame_idle_;
  ResultObject->SetActive(false);
}

void NumberRevealView::SetDigits(std::string_view result) {
  FirstDigitText->Content = result[0];
  MiddleDigitText->Content = result[1];
  LastDigitText->Content = result[2];
}

std::string NumberRevealView::ShownResultText() const {
  // HideResult leaves the old text in place, so whether the object is active decides if a result
  // counts as shown.
  return ResultObject->IsActiveSelf() ? ResultText->Content : "";
}

Routine NumberRevealView::BlinkRoutine() { return CycleFramesRoutine(FrameImage, FrameSprites, BlinkSeconds); }

}  // namespace baize
