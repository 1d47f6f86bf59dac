// The clock port on the standard library's clocks.
#pragma once

#include <chrono>

#include "engine/ports/clock_port.h"

namespace baize {

class SystemClock : public ClockPort {
 public:
  double SteadySeconds() const override {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
  double UnixMs() const override {
    return std::chrono::duration<double, std::milli>(std::chrono::system_clock::now().time_since_epoch()).count();
  }
};

}  // namespace baize
