// The device's two clocks.
#pragma once

namespace baize {

class ClockPort {
 public:
  virtual ~ClockPort() = default;

  // Never jumps and never runs backwards; its origin means nothing.
  virtual double SteadySeconds() const = 0;
  // The device's idea of UTC, which may be wrong.
  virtual double UnixMs() const = 0;
};

}  // namespace baize
