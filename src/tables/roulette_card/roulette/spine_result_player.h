// Spins the wheel to a result, and knows how long that takes.
#pragma once

#include "tables/common/clip_player.h"

namespace baize {

class SpineResultPlayer final : public ClipPlayer {
 public:
  // In seconds, of the clip that was last started.
  float Duration = 6;

  const std::string& CurrentResult() const { return CurrentClip; }

  void Play(std::string_view result, std::function<void()> done) override {
    ClipPlayer::Play(result, std::move(done));
    if (CurrentEntry) Duration = CurrentEntry->Clip.Duration;
  }
};

}  // namespace baize
