// A colour with straight alpha; every channel runs from 0 to 1.
#pragma once

#include <cstdint>

namespace baize {

struct Color {
  float R = 1;
  float G = 1;
  float B = 1;
  float A = 1;

  static constexpr Color FromHex(std::uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 0xFF) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

}  // namespace baize
