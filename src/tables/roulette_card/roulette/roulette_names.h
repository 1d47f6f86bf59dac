// The names of the roulette scene's own objects.
#pragma once

#include <string_view>

namespace baize {

inline constexpr std::string_view kCollapseButtonName = "EnlargeButton";
inline constexpr std::string_view kRouletteBackdropName = "Backdrop";
inline constexpr std::string_view kWheelHubName = "WheelHub";
inline constexpr std::string_view kWheelGlintName = "WheelGlint";

// A spot, and the light over a spot's box, are named by these and the spot's key: "Spot 8-9", "Light 17".
inline constexpr std::string_view kSpotNamePrefix = "Spot ";
inline constexpr std::string_view kLightNamePrefix = "Light ";

}  // namespace baize
