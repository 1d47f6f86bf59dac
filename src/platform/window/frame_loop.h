// Calls for frames at a steady rate from Qt's event loop, whether or not the window can be seen.
#pragma once

#include <chrono>
#include <functional>

namespace baize {

class FrameLoop {
 public:
  void SetRate(int frames_per_second);

  // Returns once the window has been closed, or the program has been interrupted or told to end.
  void Run(const std::function<void()>& frame);

 private:
  std::chrono::nanoseconds period_ = std::chrono::nanoseconds(std::chrono::seconds(1)) / 60;
};

}  // namespace baize
