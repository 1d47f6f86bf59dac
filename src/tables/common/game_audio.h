// Plays a table's music and effects, and counts the effects so that the scenario runner can hear them.
#pragma once

#include <string>

#include "engine/audio/audio_source.h"

namespace baize {

// It starts with the sounds that all tables share. A table sets the others that it has; a missing clip is silent.
class GameAudio : public Component {
 public:
  GameAudio();

  // The music gives way to the spin and does not come back.
  Ref<AudioSource> MusicSource;
  Ref<AudioSource> EffectsSource;

  AudioClip MusicClip;
  AudioClip ClickClip;
  AudioClip TickClip;
  AudioClip ChipClip;
  AudioClip WinClip;
  AudioClip LoseClip;
  AudioClip CollectClip;
  AudioClip CountUpClip;
  AudioClip StartClip;
  AudioClip SpinClip;
  AudioClip SpinEndClip;

  std::string LastClipName;
  int PlayCount = 0;

  void PlayEffect(const AudioClip& clip, float volume = 1);
  void PlaySpin();
  void EndSpin();

  void Awake() override;
  void Start() override;

 private:
  bool spinning_ = false;
};

}  // namespace baize
