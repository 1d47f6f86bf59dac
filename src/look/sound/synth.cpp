#include "look/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

#include "engine/audio/audio_clip.h"
#include "engine/core/geometry.h"

namespace baize {
namespace {

constexpr float kRate = AudioClip::kSampleRate;
constexpr float kPi = std::numbers::pi_v<float>;
// After this many decay times a voice is 60 dB down.
constexpr float kAudibleDecays = 7;
constexpr float kHighestHertz = 14000;
constexpr float kFadeInSeconds = 0.0005f;
constexpr float kFadeOutShare = 0.08f;

std::size_t SampleCount(float seconds) { return static_cast<std::size_t>(seconds * kRate); }

float Swell(float elapsed, float length) {
  const float share = std::min(1.0f, elapsed / length);
  return share * share * (3 - 2 * share);
}

}  // namespace

float NoteHertz(int note) { return 440 * std::exp2((note - 69) / 12.0f); }

Track::Track(float seconds, Ending ending) : samples_(SampleCount(seconds)), ending_(ending) {}

Track& Track::Strike(float at, Timbre timbre, const Voice& voice) {
  const std::size_t start = SampleCount(at);
  for (const Overtone& overtone : timbre) {
    const double hertz = voice.Hertz * overtone.Pitch;
    if (hertz > kHighestHertz) continue;
    // A point that spirals inwards is a decaying sine at one multiplication for each sample.
    const float decay = voice.Decay * overtone.Decay;
    const auto step = std::polar(std::exp(-1.0 / (decay * kRate)), 2 * kPi * hertz / kRate);
    std::complex<double> point = voice.Gain * overtone.Gain;
    for (std::size_t i = 0, count = SampleCount(decay * kAudibleDecays); i < count; ++i, point *= step) {
      Add(start + i, static_cast<float>(point.imag()) * Swell(i, voice.Attack * kRate));
    }
  }
  return *this;
}

Track& Track::Rustle(float at, const Voice& voice) {
  const float seconds = voice.Attack + voice.Decay * kAudibleDecays;
  const auto gain = [&](float share) {
    const float elapsed = share * seconds;
    return voice.Gain * Swell(elapsed, voice.Attack) * std::exp(std::min(0.0f, voice.Attack - elapsed) / voice.Decay);
  };
  return Rush(
      at, seconds, 1.2f, [&](float) { return voice.Hertz; }, gain);
}

// White noise through a state-variable band-pass filter.
Track& Track::Rush(float at, float seconds, float sharpness, const Curve& hertz, const Curve& gain) {
  const std::size_t start = SampleCount(at);
  const std::size_t count = SampleCount(seconds);
  float low = 0;
  float band = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const float share = static_cast<float>(i) / count;
    const float tuning = 2 * std::sin(kPi * hertz(share) / kRate);
    low += tuning * band;
    band += tuning * (Random(-1, 1) - low - band / sharpness);
    Add(start + i, band * gain(share));
  }
  return *this;
}

Track& Track::Reverberate(float amount) {
  constexpr std::size_t kEchoDelays[] = {1687, 2053, 2467, 2939};
  constexpr float kFeedback = 0.66f;
  constexpr float kBrightness = 0.35f;

  const std::vector<float> dry = samples_;
  // A loop is played through once beforehand, which fills the room with the echoes of its end.
  const int passes = ending_ == Ending::Loop ? 2 : 1;
  for (const std::size_t delay : kEchoDelays) {
    std::vector<float> line(delay);
    std::size_t head = 0;
    float echo = 0;
    for (int pass = 1; pass <= passes; ++pass) {
      for (std::size_t i = 0; i < dry.size(); ++i) {
        echo = Lerp(echo, line[head], kBrightness);
        line[head] = dry[i] + echo * kFeedback;
        if (++head == delay) head = 0;
        if (pass == passes) samples_[i] += echo * amount / std::size(kEchoDelays);
      }
    }
  }
  return *this;
}

float Track::Random(float from, float to) {
  random_state_ = random_state_ * 1664525 + 1013904223;
  return Lerp(from, to, static_cast<float>(random_state_ >> 8) / (1 << 24));
}

std::vector<float> Track::Master(float peak) const {
  std::vector<float> samples = samples_;
  if (ending_ == Ending::FadeOut) {
    const float fade_out = samples.size() * kFadeOutShare;
    for (std::size_t i = 0; i < samples.size(); ++i) {
      samples[i] *= Swell(i, kFadeInSeconds * kRate) * Swell(samples.size() - 1 - i, fade_out);
    }
  }
  float loudest = 0;
  for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
  if (loudest == 0) return samples;
  for (float& sample : samples) sample *= peak / loudest;
  return samples;
}

void Track::Add(std::size_t index, float value) {
  if (index < samples_.size()) {
    samples_[index] += value;
  } else if (ending_ == Ending::Loop) {
    samples_[index % samples_.size()] += value;
  }
}

}  // namespace baize
