// A named mono sound, synthesised when it is first needed. Copies share the samples.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace baize {

class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;
  // Gives samples from -1 to 1.
  using Synthesiser = std::function<std::vector<float>()>;

  // No sound.
  AudioClip() = default;
  // The name identifies the sound: two different sounds never share one.
  AudioClip(std::string name, Synthesiser synthesise);

  explicit operator bool() const { return sound_ != nullptr; }

  std::string Name() const { return sound_ ? sound_->Name : std::string(); }
  std::span<const std::int16_t> Samples() const;
  double Seconds() const;
  // For a sound port that has copied the samples into a buffer of its own: frees them here until they are asked for
  // again, when they are synthesised anew.
  void ReleaseSamples() const;

  bool operator==(const AudioClip& other) const { return Name() == other.Name(); }

 private:
  struct Sound {
    std::string Name;
    Synthesiser Synthesise;
    std::vector<std::int16_t> Samples;
    bool Made = false;
    std::size_t Length = 0;
  };

  std::shared_ptr<Sound> sound_;
};

}  // namespace baize
