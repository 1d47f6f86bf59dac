// Shows the number table's result: the rings spin to it, and then its digits appear in a twinkling frame.
#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tables/common/clip_player.h"

namespace baize {

class NumberRevealView final : public ClipPlayer {
 public:
  // Shown with the result, which it holds as one text.
  Ref<Node> ResultObject;
  Ref<Text> ResultText;
  Ref<Text> FirstDigitText, MiddleDigitText, LastDigitText;
  // The tiles under the digits. They take the first of the sprites while a result shows.
  Ref<Image> ResultImage;
  std::vector<Sprite> ResultSprites;
  Sprite ResultImageIdle;
  Ref<Image> FrameImage;
  std::vector<Sprite> FrameSprites;
  float BlinkSeconds = 0.5f;
  RoutineHandle Blink;

  // Optional, and hidden as the table opens.
  Ref<Component> StartHiddenItem;

  void PlayReveal(std::string_view result, std::function<void()> finished);
  // Rests on the result at once.
  void ShowLooping(std::string_view result, bool show_digits);
  void ShowResult(std::string_view result);
  void HideResult();
  void StopBlink() { Blink.Stop(); }

  const std::string& CurrentResult() const { return CurrentClip; }
  const Ref<TrackEntry>& RevealEntry() const { return CurrentEntry; }
  bool IsRevealing() const { return static_cast<bool>(RevealEntry()); }
  std::string ShownResultText() const;
  std::string CurrentFrameName() const { return FrameImage->Picture.Name(); }

  void Awake() override;

 private:
  void SetDigits(std::string_view result);
  Routine BlinkRoutine();

  Sprite frame_idle_;
};

}  // namespace baize
