// Where everything lies on the betting layout, from its top left corner, and the bets that follow from that.
#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace baize {

inline constexpr int kStreetCount = 12;
inline constexpr int kStreetLength = 3;

inline constexpr Vec2 kPocketCellSize{120, 146};
inline constexpr float kZeroBoxWidth = 136;
inline constexpr float kColumnBoxWidth = 114;
inline constexpr float kOutsideBoxHeight = 92;
// The numbers 1 to 36: a street runs upwards, and the streets follow each other rightwards.
inline constexpr Rect kNumberGrid{kZeroBoxWidth, 0, kPocketCellSize.X* kStreetCount, kPocketCellSize.Y* kStreetLength};
inline constexpr Vec2 kLayoutSize = kNumberGrid.Max() + Vec2{kColumnBoxWidth, 2 * kOutsideBoxHeight};

enum class SpotKind {
  Straight,
  // On a line or a crossing between the numbers: splits, streets, trios, corners, six-lines and the five-number bet.
  Line,
  Column,
  Dozen,
  EvenChance,
};

struct SpotPlan {
  SpotKind Kind = SpotKind::Straight;
  // What takes the pointer.
  Rect Area;
  std::vector<int> Pockets;
  // What is printed in the box. A spot on a line has none.
  std::string Caption;
};

Rect BoxOfPocket(int pocket);

// Every bet of the table. The spots on the lines come last, because they lie over the boxes.
const std::vector<SpotPlan>& SpotPlans();

}  // namespace baize
