// The number table's sounds.
#pragma once

#include "look/sound/sounds.h"
#include "tables/common/game_audio.h"
#include "tables/number_digit/number/ring_skeleton.h"

namespace baize {

class NumberGameAudio final : public GameAudio {
 public:
  NumberGameAudio() {
    StartClip = StartSound();
    // The clip's length comes from kRingSpinSeconds, so a change to that constant changes the
    // sound along with it.
    SpinClip = WheelSpinSound(kRingSpinSeconds);
    SpinEndClip = WheelStopSound();
  }
};

}  // namespace baize
