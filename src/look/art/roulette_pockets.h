// The pockets of a double-zero wheel: their order, their labels and their colours.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace baize {

// Pockets are the numbers 0 to 36, and this one for the double zero.
inline constexpr int kDoubleZero = 37;
inline constexpr int kPocketCount = 38;
inline constexpr float kPocketDegrees = 360.0f / kPocketCount;

// Clockwise.
inline constexpr std::array<int, kPocketCount> kWheelOrder{0,  28, 9,  26, 30, 11, 7,           20, 32, 17, 5,  22, 34,
                                                           15, 3,  24, 36, 13, 1,  kDoubleZero, 27, 10, 25, 29, 12, 8,
                                                           19, 31, 18, 6,  21, 33, 16,          4,  23, 35, 14, 2};

enum class PocketColor { Green, Red, Black };

PocketColor ColorOfPocket(int pocket);
std::string PocketLabel(int pocket);
// Nothing for a text that is not exactly a pocket's label.
std::optional<int> PocketOfLabel(std::string_view label);

// How far clockwise from the zero the pocket lies.
float DegreesOfPocket(int pocket);

}  // namespace baize
