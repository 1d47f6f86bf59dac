// A small synthesiser: voices are laid on a track one by one, and the track is then mastered into samples.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace baize {

// One sine of an instrument. Its pitch and its decay are multiples of the note's.
struct Overtone {
  float Pitch = 1;
  float Gain = 1;
  float Decay = 1;
};
using Timbre = std::span<const Overtone>;

// A voice swells for Attack seconds and falls to about a third of its level in every Decay seconds.
struct Voice {
  float Hertz = 440;
  float Gain = 1;
  float Decay = 0.2f;
  float Attack = 0.002f;
};

// 69 is the A at 440 Hz, and each step is a semitone.
float NoteHertz(int note);

class Track {
 public:
  // A loop's voices and echoes run over its end into its beginning, so that it repeats without a seam.
  enum class Ending { FadeOut, Loop };
  // A value for each moment, given as the share of a stretch of time that has passed.
  using Curve = std::function<float(float share)>;

  explicit Track(float seconds, Ending ending = Ending::FadeOut);

  Track& Strike(float at, Timbre timbre, const Voice& voice);
  // A burst of noise around the voice's pitch: a click, a slap or a swish.
  Track& Rustle(float at, const Voice& voice);
  // Noise whose pitch and gain follow curves. The higher the sharpness, the more it whistles.
  Track& Rush(float at, float seconds, float sharpness, const Curve& hertz, const Curve& gain);
  // Sets what is on the track in a small, soft room.
  Track& Reverberate(float amount);

  // The same sequence on every track and every machine, so a sound never changes.
  float Random(float from, float to);

  // Scaled to the peak level, which is at most 1. It leaves the track empty.
  std::vector<float> Master(float peak);

 private:
  void Add(float at, std::span<const float> sound);

  std::vector<float> samples_;
  Ending ending_;
  std::uint32_t random_state_ = 1;
};

}  // namespace baize
