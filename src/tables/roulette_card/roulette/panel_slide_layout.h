// Slides three objects to their targets and back.
#pragma once

#include <array>
#include <optional>

#include "engine/scene/node.h"

namespace baize {

class PanelSlideLayout final : public Component {
 public:
  // An object that is missing, or whose target is, stays where it is.
  Ref<Node> First;
  Ref<Node> FirstTarget;
  Ref<Node> FirstAltTarget;
  Ref<Node> Second;
  Ref<Node> SecondTarget;
  Ref<Node> SecondAltTarget;
  Ref<Node> Third;
  Ref<Node> ThirdTarget;
  Ref<Node> HiddenAtStart;
  float ThirdDuration = 0.5f;
  float FirstDuration = 0.5f;
  float SecondDuration = 0.5f;
  bool UseAltTargets = false;
  bool Expanded = false;

  void Start() override;

  // Remembers where the objects stand, the first time that it is called.
  void Capture();
  void SetExpanded(bool on);

 private:
  void Slide(const Ref<Node>& object, const Ref<Node>& target, Vec2 home, float seconds) const;

  std::optional<std::array<Vec2, 3>> homes_;
};

}  // namespace baize
