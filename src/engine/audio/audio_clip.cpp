#include "engine/audio/audio_clip.h"

#include <utility>

namespace baize {

AudioClip::AudioClip(std::string name, Synthesiser synthesise)
    : sound_(std::make_shared<Sound>(Sound{std::move(name), std::move(synthesise), {}})) {}

std::span<const float> AudioClip::Samples() const {
  if (!sound_) return {};
  if (sound_->Synthesise) sound_->Samples = std::exchange(sound_->Synthesise, nullptr)();
  return sound_->Samples;
}

}  // namespace baize
