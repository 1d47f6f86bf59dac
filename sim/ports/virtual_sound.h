// A silent loudspeaker that remembers what was played. A clip lasts as long as it would on a real one.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ports/clock_port.h"
#include "engine/ports/sound_port.h"

namespace baize {

class VirtualSound : public SoundPort {
 public:
  struct Voice {
    AudioClip Clip;
    float Volume = 1;
    Playback Mode = Playback::Once;
    double StartSeconds = 0;
    bool Stopped = false;
  };

  explicit VirtualSound(const ClockPort& clock) : clock_(clock) {}

  void Preload(const AudioClip& clip) override { Load(clip); }
  VoiceId Play(const AudioClip& clip, float volume, Playback playback) override;
  bool IsPlaying(VoiceId voice) const override;
  void SetVolume(VoiceId voice, float volume) override;
  void Stop(VoiceId voice) override;

  // Oldest first.
  const std::vector<Voice>& Played() const { return voices_; }
  int TimesPlayed(std::string_view clip_name) const;

 private:
  // Like the real port, it has each sound synthesised once.
  const AudioClip& Load(const AudioClip& clip);
  bool Knows(VoiceId voice) const { return voice >= 1 && voice <= voices_.size(); }

  const ClockPort& clock_;
  std::map<std::string, AudioClip> loaded_;
  std::vector<Voice> voices_;
};

}  // namespace baize
