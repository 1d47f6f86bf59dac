// The choices that a seed decides.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>

#include "devserver/house/dice.h"

namespace baize::faults {

class Chance {
 public:
  explicit Chance(std::uint64_t seed) : dice_(seed) {}

  // Choices that no longer depend on how many of these are made.
  Chance Fork() { return Chance(dice_.Fork()); }

  bool Percent(int percent) { return dice_.Below(100) < percent; }
  bool OneIn(int count) { return dice_.Below(count) == 0; }
  // Both ends included.
  int Count(int least, int most) { return least + dice_.Below(most - least + 1); }
  double Between(double low, double high) { return low + (high - low) * dice_.Below(kSteps) / kSteps; }

  // The choices must not be empty.
  template <typename Choices>
  auto Pick(const Choices& choices) {
    return *std::next(std::begin(choices), dice_.Below(static_cast<int>(std::size(choices))));
  }
  template <typename T>
  T Pick(std::initializer_list<T> choices) {
    return Pick<std::initializer_list<T>>(choices);
  }

 private:
  static constexpr int kSteps = 1'000'000;

  explicit Chance(house::Dice dice) : dice_(dice) {}

  house::Dice dice_;
};

}  // namespace baize::faults
