// Reads the roulette table.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace baize::runner {

inline constexpr char kNoSkeletonMarker[] = "(no skeleton)";

// The straight that wins against the server's fixed outcome, and one that loses.
inline constexpr std::string_view kWinningSpotKey = "17";
inline constexpr std::string_view kLosingSpotKey = "5";

struct RouletteSnapshot {
  std::size_t HistoryCount = 0;
  std::string History;
  std::string Balance;
  std::string Win;
  std::string Countdown;
  std::string Summary;
};

RouletteSnapshot GetRouletteHistorySnapshot();
// Over every bone of the wheel, so it stays the same exactly while the wheel rests.
std::string GetWheelRotationSum();
std::string GetWheelHubSprite();
// Whether the collect button can be pressed.
bool GetButtonState();

// The light over the winning number, and the marker on the collect button.
std::string GetResultLightAlpha();
std::string GetCollectMarkerState();
// Whether those two are in step.
std::string GetWinnerStep();

}  // namespace baize::runner
