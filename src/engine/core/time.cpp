/*
 * BeginFrame measures the frame once and stores the results, so that all code within a frame reads
 * the same times, while RealNow asks the clock port afresh.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ports/clock_port.h"

namespace baize {
namespace {

constexpr double kLongestGameStep = 1.0 / 3;

struct Clocks {
  double Origin = Platform().Clock.SteadySeconds();
  double Game = 0;
  double GameStep = 0;
  double Unscaled = 0;
  double UnscaledStep = 0;
  float Scale = 1;
  std::uint64_t Frame = 0;
};

}  // namespace

double Time::Now() { return AppState<Clocks>().Game; }

float Time::Delta() { return static_cast<float>(AppState<Clocks>().GameStep); }

double Time::UnscaledNow() { return AppState<Clocks>().Unscaled; }

float Time::UnscaledDelta() { return static_cast<float>(AppState<Clocks>().UnscaledStep); }

double Time::RealNow() {
  // Fetched first, since the very first use reads the clock for the origin. A reading taken before
  // that could come out below zero.
  const double origin = AppState<Clocks>().Origin;
  return Platform().Clock.SteadySeconds() - origin;
}

std::uint64_t Time::FrameCount() { return AppState<Clocks>().Frame; }

void Time::SetScale(float scale) { AppState<Clocks>().Scale = scale; }

void Time::BeginFrame() {
  Clocks& clocks = AppState<Clocks>();
  const double now = RealNow();
  clocks.UnscaledStep = now - clocks.Unscaled;
  clocks.Unscaled = now;
  // The cap comes before the scale: a stall of 2 s at scale 0.5 moves the game on by 1/6 s.
  clocks.GameStep = std::min(clocks.UnscaledStep, kLongestGameStep) * clocks.Scale;
  clocks.Game += clocks.GameStep;
  ++clocks.Frame;
}

}  // namespace baize
