/*
 * Records each played clip with its start time, and works out from the clock whether it would
 * still be heard.
 */
#include "sim/ports/virtual_sound.h"

#include <algorithm>

namespace baize {

VoiceId VirtualSound::Play(const AudioClip& clip, float volume, Playback playback) {
  // Voices are never removed, so the new size serves as a lasting id: the first voice is 1, at
  // index 0.
  voices_.push_back({Load(clip), volume, playback, clock_.SteadySeconds()});
  return voices_.size();
}

bool VirtualSound::IsPlaying(VoiceId voice) const {
  if (!Knows(voice)) return false;
  const Voice& played = voices_[voice - 1];
  if (played.Stopped) return false;
  // A clip of 0.5 s started at 3 s has ended at exactly 3.5 s.
  return played.Mode == Playback::Loop || clock_.SteadySeconds() < played.StartSeconds + played.Clip.Seconds();
}

void VirtualSound::SetVolume(VoiceId voice, float volume) {
  if (Knows(voice)) voices_[voice - 1].Volume = volume;
}

void VirtualSound::Stop(VoiceId voice) {
  if (Knows(voice)) voices_[voice - 1].Stopped = true;
}

int VirtualSound::TimesPlayed(std::string_view clip_name) const {
  return static_cast<int>(std::ranges::count(voices_, clip_name, [](const Voice& voice) { return voice.Clip.Name(); }));
}

const AudioClip& VirtualSound::Load(const AudioClip& clip) {
  const AudioClip& loaded = loaded_.try_emplace(clip.Name(), clip).first->second;
  loaded.Samples();
  return loaded;
}

}  // namespace baize
