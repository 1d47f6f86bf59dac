// The spacings, heights and corner radii that all screens share, in canvas units.
#pragma once

namespace baize {

inline constexpr float kScreenMargin = 40;
inline constexpr float kPanelGap = 20;
inline constexpr float kButtonGap = 16;
inline constexpr float kDialogPadding = 64;

inline constexpr float kButtonHeight = 64;
inline constexpr float kFieldHeight = 76;

inline constexpr float kDialogRadius = 24;
inline constexpr float kPanelRadius = 18;
inline constexpr float kSpotRadius = 14;
inline constexpr float kControlRadius = 12;
inline constexpr float kCellRadius = 6;

}  // namespace baize
