// Sends a small copy of the chosen chip flying to a spot. It only decorates.
#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace baize {

class FlyToTargetEffect final : public Component {
 public:
  static constexpr std::string_view kCopyName = "FlyingChip";

  // Anywhere in the table's tree: the copies go on that tree's first canvas.
  Ref<Node> CanvasAnchor;
  float Duration = 0.3f;
  // How long a copy stays after it has arrived.
  float DestroyDelay = 0.2f;
  Ref<Node> DefaultSource;
  Ref<Node> Source;

  void ResetSource() { Source = DefaultSource; }
  // Passes over anything that is not named as a chip.
  void SelectSource(const Component* chip);
  // The copy flies to where the target is now.
  void Play(const Node* target);

  void Awake() override { ResetSource(); }
};

}  // namespace baize
