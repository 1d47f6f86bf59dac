// The card table's sounds: those of every table, and the dealer's two.
#pragma once

#include "look/sound/sounds.h"
#include "tables/common/game_audio.h"

namespace baize {

class CardGameAudio final : public GameAudio {
 public:
  AudioClip CycleClip = CardShuffleSound();
  AudioClip DealClip = CardDealSound();

  void Start() override {
    AudioSource::Preload(CycleClip);
    AudioSource::Preload(DealClip);
    GameAudio::Start();
  }
};

}  // namespace baize
