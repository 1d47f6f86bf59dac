// The digit table's sounds.
#pragma once

#include "look/sound/sounds.h"
#include "tables/common/game_audio.h"
#include "tables/number_digit/digit/digit_wheel_skeleton.h"

namespace baize {

// Makes both clips on construction. The spin sound is built from the spin's length and the peg
// times.
class DigitGameAudio final : public GameAudio {
 public:
  DigitGameAudio() {
    StartClip = StartSound();
    SpinClip = WheelSpinSound(kDigitSpinSeconds, PegTimes());
  }
};

}  // namespace baize
