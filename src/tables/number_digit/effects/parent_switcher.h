// Moves a node between two parents without moving it on the screen.
#pragma once

#include "engine/scene/node.h"

namespace baize {

class ParentSwitcher final : public Component {
 public:
  Ref<Node> HomeParent;
  Ref<Node> FocusParent;
  Ref<Node> Target;

  void MoveToHome() { MoveTo(HomeParent); }
  void MoveToFocus() { MoveTo(FocusParent); }

 private:
  void MoveTo(const Ref<Node>& parent) {
    if (Target && parent) Target->SetParent(*parent, Keep::WorldPlace);
  }
};

}  // namespace baize
