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
  double Seconds() const { return static_cast<double>(Samples().size()) / kSampleRate; }

  bool operator==(const AudioClip& other) const { return Name() == other.Name(); }

 private:
  struct Sound {
    std::string Name;
    Synthesiser Synthesise;
    std::vector<std::int16_t> Samples;
  };

  std::shared_ptr<Sound> sound_;
};

}  // namespace baize
