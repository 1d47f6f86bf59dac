// Plays clips, any number at a time.
#pragma once

#include <cstdint>

#include "engine/audio/audio_clip.h"
#include "engine/core/playback.h"

namespace baize {

// Names one playing of a clip. An id is never used again, and 0 names none.
using VoiceId = std::uint64_t;

class SoundPort {
 public:
  virtual ~SoundPort() = default;

  virtual void Preload(const AudioClip& clip) = 0;
  virtual VoiceId Play(const AudioClip& clip, float volume, Playback playback) = 0;

  // These three accept a voice that has ended.
  virtual bool IsPlaying(VoiceId voice) const = 0;
  virtual void SetVolume(VoiceId voice, float volume) = 0;
  virtual void Stop(VoiceId voice) = 0;
};

}  // namespace baize
