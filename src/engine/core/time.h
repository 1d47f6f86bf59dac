// The engine's clocks, in seconds since it started.
#pragma once

#include <cstdint>

namespace baize {

// Game time follows the time scale; real time does not.
enum class TimeBase { Game, Real };

class Time {
 public:
  // Game time at the start of this frame, and the step that led there. After a stall the step is cut short, so that
  // animations go on where they stood instead of jumping to their end.
  static double Now();
  static float Delta();

  // Real time at the start of this frame, and the step that led there.
  static double UnscaledNow();
  static float UnscaledDelta();

  // Real time at this very moment.
  static double RealNow();

  static std::uint64_t FrameCount();

  static void SetScale(float scale);

 private:
  friend class Engine;

  static void BeginFrame();
};

}  // namespace baize
