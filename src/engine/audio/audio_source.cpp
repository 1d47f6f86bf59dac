/*
 * Keeps the voice ids that the sound port returns, one for the main clip and a list for one-shots,
 * so that destruction can stop them all.
 */
#include "engine/audio/audio_source.h"

#include "engine/engine.h"

namespace baize {

void AudioSource::Preload(const AudioClip& clip) {
  if (clip) Platform().Sound.Preload(clip);
}

void AudioSource::Play(const AudioClip& clip, Playback playback) {
  Stop();
  if (clip) voice_ = Platform().Sound.Play(clip, volume_, playback);
}

// Clearing the id keeps a later Stop from reaching the old voice.
void AudioSource::Stop() { Platform().Sound.Stop(std::exchange(voice_, 0)); }

bool AudioSource::IsPlaying() const { return Platform().Sound.IsPlaying(voice_); }

void AudioSource::PlayOneShot(const AudioClip& clip, float volume) {
  if (!clip) return;
  // Drops finished voices, or the list would grow with each one-shot.
  std::erase_if(one_shots_, [](VoiceId voice) { return !Platform().Sound.IsPlaying(voice); });
  one_shots_.push_back(Platform().Sound.Play(clip, volume_ * volume, Playback::Once));
}

void AudioSource::SetVolume(float volume) {
  volume_ = volume;
  Platform().Sound.SetVolume(voice_, volume);
}

void AudioSource::OnDestroy() {
  Stop();
  for (const VoiceId voice : one_shots_) Platform().Sound.Stop(voice);
}

}  // namespace baize
