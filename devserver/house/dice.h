// Chance that a seed replays with every standard library, which the standard's distributions do not promise.
#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace baize::house {

class Dice {
 public:
  explicit Dice(std::uint64_t seed) : bits_(seed) {}

  int Below(int count) { return static_cast<int>(bits_() % static_cast<std::uint64_t>(count)); }
  // Dice whose throws no longer depend on how often these are thrown.
  Dice Fork() { return Dice(bits_()); }

  std::string Hex(int length) {
    std::string text;
    for (int digit = 0; digit < length; ++digit) text += "0123456789abcdef"[Below(16)];
    return text;
  }

 private:
  std::mt19937_64 bits_;
};

}  // namespace baize::house
