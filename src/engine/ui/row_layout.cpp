/*
 * Works in two passes over the active children: the first adds up their length, the second sets
 * them one after another from the start that the packing gives.
 */
#include "engine/ui/row_layout.h"

#include <algorithm>

namespace baize {

void RowLayout::Arrange() const {
  Node& row = GetNode();
  const bool across = direction_ == Flow::Rightwards;
  float Vec2::*const along = across ? &Vec2::X : &Vec2::Y;

  // Starting one gap below zero cancels the gap counted with the last child: sizes 10 and 20 at
  // spacing 5 give -5 + 15 + 25 = 35.
  float length = -spacing_;
  for (const auto& child : row.Children()) {
    if (child->IsActiveSelf()) length += child->Size().*along + spacing_;
  }
  if (packing_ == Packing::FitNode) row.SizeDelta.*along += std::max(0.0f, length) - row.Size().*along;

  float start = packing_ == Packing::End ? row.Size().*along - length : 0;
  for (const auto& child : row.Children()) {
    if (!child->IsActiveSelf()) continue;
    const Vec2 size = child->Size();
    const float middle = start + size.*along / 2;
    child->PlaceAt(across ? Vec2{0, 0.5f} : Vec2{0.5f, 1}, size);
    child->AnchoredPosition.*along = across ? middle : -middle;
    start += size.*along + spacing_;
  }
}

}  // namespace baize
