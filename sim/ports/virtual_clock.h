// Time that passes only when it is told to, and the things that are due along the way.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>

#include "engine/ports/clock_port.h"

namespace baize {

class VirtualClock : public ClockPort {
 public:
  // A full hour, when every table begins a round.
  static constexpr std::int64_t kDefaultStartMs = 1'800'000'000'000;

  // The true time at which the clock started.
  double StartUnixMs = kDefaultStartMs;
  // How far the device's clock is ahead of the true time.
  double DeviceErrorMs = 0;

  double SteadySeconds() const override;
  double UnixMs() const override { return TrueUnixMs() + DeviceErrorMs; }
  double TrueUnixMs() const;

  // Actions that are due at the same moment run in the order in which they were added.
  void After(double seconds, std::function<void()> action);
  void Advance(double seconds);

 private:
  std::chrono::nanoseconds now_{0};
  std::multimap<std::chrono::nanoseconds, std::function<void()>> agenda_;
};

}  // namespace baize
