/*
 * Synthesises a sound on first use and keeps it as 16-bit samples in a record shared by the clip's
 * copies, so making or releasing them through one copy affects all.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace baize {
namespace {

std::vector<std::int16_t> Quantised(const std::vector<float>& samples) {
  std::vector<std::int16_t> quantised(samples.size());
  std::ranges::transform(samples, quantised.begin(), [](float sample) {
    // Clamped before scaling, since 1.5 would not fit 16 bits: it becomes 32767, and -1 becomes
    // -32767.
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
  if (!std::exchange(sound_->Made, true) && sound_->Synthesise) {
    sound_->Samples = Quantised(sound_->Synthesise());
    sound_->Length = sound_->Samples.size();
  }
  return sound_->Samples;
}

double AudioClip::Seconds() const {
  // Length survives ReleaseSamples, so a released clip tells its duration without being
  // synthesised again.
  if (sound_ && !sound_->Made && sound_->Length == 0) Samples();
  return sound_ ? static_cast<double>(sound_->Length) / kSampleRate : 0;
}

void AudioClip::ReleaseSamples() const {
  if (!sound_ || !sound_->Made) return;
  // Spans that Samples returned earlier are invalid from here on.
  sound_->Samples = std::vector<std::int16_t>();
  sound_->Made = false;
}

}  // namespace baize
