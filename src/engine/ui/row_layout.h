// Lines up the active children of its node, each at its own size and centred across the line.
#pragma once

#include "engine/scene/node.h"

namespace baize {

enum class Flow { Rightwards, Downwards };

// Which end of the node the children gather at, or that the node takes their length, as a scrolling list does.
enum class Packing { Start, End, FitNode };

class RowLayout final : public Component {
 public:
  RowLayout(Flow direction, float spacing, Packing packing = Packing::Start)
      : direction_(direction), spacing_(spacing), packing_(packing) {}

  // The engine calls it at the end of every frame. Children keep their size, so they should not stretch.
  void Arrange() const;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<RowLayout>(*this); }

 private:
  Flow direction_;
  float spacing_;
  Packing packing_;
};

}  // namespace baize
