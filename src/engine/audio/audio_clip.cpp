#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace baize {
namespace {

std::vector<std::int16_t> Quantised(const std::vector<float>& samples) {
  std::vector<std::int16_t> quantised(samples.size());
  std::ranges::transform(samples, quantised.begin(), [](float sample) {
    return static_cast<std::int16_t>(std::max(-1.0f, std::min(1.0f, sample)) *
                                     std::numeric_limits<std::int16_t>::max());
  });
  return quantised;
}

}  // namespace

AudioClip::AudioClip(std::string name, Synthesiser synthesise)
    : sound_(std::make_shared<Sound>(Sound{std::move(name), std::move(synthesise), {}})) {}

std::span<const std::int16_t> AudioClip::Samples() const {
  if (!sound_) return {};
  if (sound_->Synthesise) sound_->Samples = Quantised(std::exchange(sound_->Synthesise, nullptr)());
  return sound_->Samples;
}

}  // namespace baize
