// How a text is set. Sizes are in canvas units.
#pragma once

namespace baize {

// Inter and EB Garamond, each with the system's own as its fall-back.
enum class Typeface { Sans, Serif };

// Tabular figures are all equally wide, so an amount that counts up does not jitter.
enum class Figures { Proportional, Tabular };

struct Font {
  Typeface Face = Typeface::Sans;
  float Size = 24;
  int Weight = 400;
  float Tracking = 0;
  Figures Digits = Figures::Proportional;

  constexpr Font WithSize(float size) const { return {Face, size, Weight, Tracking, Digits}; }

  bool operator==(const Font&) const = default;
};

}  // namespace baize
