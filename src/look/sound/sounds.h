// The sounds of the tables. Each is synthesised when it is first played, and all are in or near C major.
#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"

namespace baize {

AudioClip ClickSound();
AudioClip ChipSound();
AudioClip TickSound();
// The greeting as a table opens.
AudioClip StartSound();
AudioClip WinSound();
AudioClip LoseSound();
AudioClip CollectSound();
AudioClip CountUpSound();

// Pegs clicking past a pointer, ever slower, and a ball that circles, drops and settles. Both come to rest after
// the given time.
AudioClip WheelSpinSound(float seconds);
AudioClip BallSound(float seconds);
// For a wheel whose pegs can be seen to pass, at those times.
AudioClip WheelSpinSound(float seconds, std::vector<float> peg_times);
AudioClip WheelStopSound();

AudioClip CardDealSound();
AudioClip CardShuffleSound();

// A quiet lounge tune that loops without a seam.
AudioClip TableMusic();

}  // namespace baize
