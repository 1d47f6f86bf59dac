// The roulette's sounds: those of every table, and the ball.
#pragma once

#include "look/sound/sounds.h"
#include "tables/common/game_audio.h"
#include "tables/roulette_card/roulette/wheel_skeleton.h"

namespace baize {

class RouletteGameAudio final : public GameAudio {
 public:
  RouletteGameAudio() {
    StartClip = StartSound();
    SpinClip = BallSound(kWheelSpinSeconds);
    SpinEndClip = WheelStopSound();
  }
};

}  // namespace baize
