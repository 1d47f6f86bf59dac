/*
 * Renders voices into a buffer of samples whose length is fixed when the Track is made. Strike
 * sums decaying sines and Rush filters noise, with Rustle as a short form of Rush, and both hand
 * their samples to Add, which mixes them in. Reverberate then changes the whole buffer in place,
 * and Master takes it away, scaled to a peak. The ending decides what happens at the edge: a loop
 * wraps voices and echoes round, while a fading track cuts them off.
 */
#include "look/sound/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <numbers>
#include <utility>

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

// An S-curve from 0 to 1 that is level at both ends, so a fade starts and stops without a kink.
// Past the length it stays at 1.
float Swell(float elapsed, float length) {
  const float share = std::min(1.0f, elapsed / length);
  return share * share * (3 - 2 * share);
}

// A point that spirals inwards is a decaying sine. The turns within a block are worked out once, so that no sample has
// to wait for the one before.
void AddDecayingSine(std::vector<float>& samples, double hertz, float gain, float decay) {
  constexpr std::size_t kBlock = 64;
  // One sample's step: the angle advances by the pitch, and the length shrinks so that it falls to
  // 1/e after decay seconds.
  const auto step = std::polar(std::exp(-1.0 / (decay * kRate)), 2 * kPi * hertz / kRate);
  std::array<float, kBlock> cosines;
  std::array<float, kBlock> sines;
  std::complex<double> turn = 1;
  for (std::size_t i = 0; i < kBlock; ++i, turn *= step) {
    cosines[i] = static_cast<float>(turn.real());
    sines[i] = static_cast<float>(turn.imag());
  }

  // Rounded down to whole blocks, because the loop below writes 64 samples at a time. The buffer
  // only ever grows, so a short overtone does not cut off a longer one.
  const std::size_t count = SampleCount(decay * kAudibleDecays) / kBlock * kBlock;
  samples.resize(std::max(samples.size(), count));
  std::complex<double> point = gain;
  // After the table is filled, turn stands for 64 steps, so one multiplication carries the point
  // across a whole block.
  for (std::size_t first = 0; first < count; first += kBlock, point *= turn) {
    const std::complex<float> from(point);
    float* block = &samples[first];
    // The imaginary part of the point times the turn. As the point starts on the real axis, each
    // sine starts at 0.
    for (std::size_t i = 0; i < kBlock; ++i) block[i] += from.real() * sines[i] + from.imag() * cosines[i];
  }
}

}  // namespace

// Twelve steps double the pitch: 81 gives 880 Hz and 57 gives 220 Hz.
float NoteHertz(int note) { return 440 * std::exp2((note - 69) / 12.0f); }

Track::Track(float seconds, Ending ending) : samples_(SampleCount(seconds)), ending_(ending) {}

Track& Track::Strike(float at, Timbre timbre, const Voice& voice) {
  std::vector<float> note;
  for (const Overtone& overtone : timbre) {
    const double hertz = voice.Hertz * overtone.Pitch;
    if (hertz <= kHighestHertz) AddDecayingSine(note, hertz, voice.Gain * overtone.Gain, voice.Decay * overtone.Decay);
  }
  const float attack = voice.Attack * kRate;
  // The swell is laid over the summed overtones, whose decay has been running since the first
  // sample.
  for (std::size_t i = 0; i < note.size() && i < attack; ++i) note[i] *= Swell(i, attack);
  Add(at, note);
  return *this;
}

Track& Track::Rustle(float at, const Voice& voice) {
  const float seconds = voice.Attack + voice.Decay * kAudibleDecays;
  const auto gain = [&](float share) {
    const float elapsed = share * seconds;
    // The exponent stays at 0 until the attack is over, so unlike in Strike the decay starts from
    // the full level.
    return voice.Gain * Swell(elapsed, voice.Attack) * std::exp(std::min(0.0f, voice.Attack - elapsed) / voice.Decay);
  };
  return Rush(
      at, seconds, 1.2f, [&](float) { return voice.Hertz; }, gain);
}

// White noise through a state-variable band-pass filter.
Track& Track::Rush(float at, float seconds, float sharpness, const Curve& hertz, const Curve& gain) {
  const std::size_t count = SampleCount(seconds);
  std::vector<float> noise(count);
  float low = 0;
  float band = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const float share = static_cast<float>(i) / count;
    const float tuning = 2 * std::sin(kPi * hertz(share) / kRate);
    // The band must be updated from the new low value. Using the old one for both would make the
    // filter unstable.
    low += tuning * band;
    band += tuning * (Random(-1, 1) - low - band / sharpness);
    noise[i] = band * gain(share);
  }
  Add(at, noise);
  return *this;
}

Track& Track::Reverberate(float amount) {
  // The delays, in samples, share no common factor, so the four echoes seldom coincide and do not
  // ring at one pitch.
  constexpr std::size_t kEchoDelays[] = {1687, 2053, 2467, 2939};
  constexpr float kFeedback = 0.66f;
  constexpr float kBrightness = 0.35f;
  // By then the slowest echo is 100 dB down.
  constexpr float kEchoSeconds = 2;

  struct Echo {
    std::vector<float> Line;
    std::size_t Head = 0;
    float Level = 0;
  };
  std::vector<Echo> echoes;
  for (const std::size_t delay : kEchoDelays) echoes.push_back({std::vector<float>(delay)});
  const auto answer = [&echoes](float dry) {
    float sum = 0;
    for (auto& [line, head, level] : echoes) {
      // Moving only 0.35 of the way to the delayed sample dulls the treble a little more on each
      // pass, as soft walls do.
      level = Lerp(level, line[head], kBrightness);
      line[head] = dry + level * kFeedback;
      if (++head == line.size()) head = 0;
      sum += level;
    }
    return sum / echoes.size();
  };

  // A loop's end is played beforehand, which fills the room with its echoes.
  if (ending_ == Ending::Loop) {
    // The answers are thrown away, as this pass is there to fill the delay lines. It must run
    // before the samples are changed below.
    for (const float dry : std::span(samples_).last(std::min(samples_.size(), SampleCount(kEchoSeconds)))) answer(dry);
  }
  for (float& sample : samples_) sample += answer(sample) * amount;
  return *this;
}

float Track::Random(float from, float to) {
  random_state_ = random_state_ * 1664525 + 1013904223;
  // The top 24 bits are used because a float holds them exactly, which gives a fraction from 0 to
  // just under 1.
  return Lerp(from, to, static_cast<float>(random_state_ >> 8) / (1 << 24));
}

std::vector<float> Track::Master(float peak) {
  std::vector<float> samples = std::exchange(samples_, {});
  // The fades come before the peak is measured, so a loud moment that they soften does not hold
  // the rest down. A loop skips them, as they would be heard as a dip at each repeat.
  if (ending_ == Ending::FadeOut) {
    const float fade_out = samples.size() * kFadeOutShare;
    for (std::size_t i = 0; i < samples.size(); ++i) {
      samples[i] *= Swell(i, kFadeInSeconds * kRate) * Swell(samples.size() - 1 - i, fade_out);
    }
  }
  float loudest = 0;
  for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
  // A silent track would otherwise divide by zero.
  if (loudest == 0) return samples;
  for (float& sample : samples) sample *= peak / loudest;
  return samples;
}

void Track::Add(float at, std::span<const float> sound) {
  // On a loop of 10 samples, a sound of 6 placed at 7 puts 3 at the end and 3 at the beginning. A
  // sound longer than the loop goes round again. On a fading track the part beyond the end is
  // dropped.
  for (std::size_t start = SampleCount(at); !sound.empty(); start = 0) {
    if (ending_ == Ending::Loop) start %= samples_.size();
    if (start >= samples_.size()) return;
    const std::size_t fitting = std::min(sound.size(), samples_.size() - start);
    for (std::size_t i = 0; i < fitting; ++i) samples_[start + i] += sound[i];
    sound = ending_ == Ending::Loop ? sound.subspan(fitting) : sound.first(0);
  }
}

}  // namespace baize
