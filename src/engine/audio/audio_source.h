// Plays one clip that can loop and be stopped, and any number of one-shots over it. All fall silent with it.
#pragma once

#include <vector>

#include "engine/ports/sound_port.h"
#include "engine/scene/component.h"

namespace baize {

class AudioSource final : public Component {
 public:
  // Makes the clip ready, so that its first playing does not hold up a frame.
  static void Preload(const AudioClip& clip);

  // Takes the place of the clip that Play started before.
  void Play(const AudioClip& clip, Playback playback);
  void Stop();
  bool IsPlaying() const;

  // The volume is a share of the source's.
  void PlayOneShot(const AudioClip& clip, float volume = 1);

  float Volume() const { return volume_; }
  void SetVolume(float volume);

  void OnDestroy() override;

 private:
  float volume_ = 1;
  VoiceId voice_ = 0;
  std::vector<VoiceId> one_shots_;
};

}  // namespace baize
