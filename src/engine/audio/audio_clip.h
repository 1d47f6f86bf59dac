// A named mono sound, synthesised when it is first needed. Copies share the samples.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace baize {

class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;
  using Synthesiser = std::function<std::vector<float>()>;

  // No sound.
  AudioClip() = default;
  // The name identifies the sound: two different sounds never share one.
  AudioClip(std::string name, Synthesiser synthesise);

  explicit operator bool() const { return sound_ != nullptr; }

  std::string Name() const { return sound_ ? sound_->Name : std::string(); }
  // From -1 to 1.
  std::span<const float> Samples() const;
  double Seconds() const { return static_cast<double>(Samples().size()) / kSampleRate; }

  bool operator==(const AudioClip& other) const { return Name() == other.Name(); }

 private:
  struct Sound {
    std::string Name;
    Synthesiser Synthesise;
    std::vector<float> Samples;
  };

  std::shared_ptr<Sound> sound_;
};

}  // namespace baize
