// The type styles. Titles are set in the serif face; everything else, and every numeral, in the sans.
#pragma once

#include "engine/paint/font.h"

namespace baize {

inline constexpr int kRegular = 400;
inline constexpr int kMedium = 500;
inline constexpr int kSemiBold = 600;
inline constexpr int kBold = 700;

constexpr Font SerifFont(float size) { return {.Face = Typeface::Serif, .Size = size}; }
constexpr Font SansFont(float size, int weight = kMedium) { return {.Size = size, .Weight = weight}; }
// For figures that change in place.
constexpr Font FigureFont(float size, int weight = kSemiBold) {
  return {.Size = size, .Weight = weight, .Digits = Figures::Tabular};
}

inline constexpr Font kDialogTitleFont = SerifFont(62);
inline constexpr Font kTitleFont = SerifFont(52);
inline constexpr Font kPanelTitleFont = SerifFont(32);
inline constexpr Font kCountdownFont = FigureFont(40);
inline constexpr Font kAmountFont = FigureFont(30);
inline constexpr Font kFieldFont = SansFont(30);
inline constexpr Font kButtonFont = SansFont(24);
inline constexpr Font kMessageFont = SansFont(22);
inline constexpr Font kNoteFont = SansFont(22, kRegular);
// For texts written in capitals.
inline constexpr Font kCaptionFont{.Size = 16, .Weight = kSemiBold, .Tracking = 2};

}  // namespace baize
