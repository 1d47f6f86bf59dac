// Shows each target exactly while the control at the same index is interactable.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/ui/selectable.h"

namespace baize {

class ActiveStateMirror final : public Component, public Updatable {
 public:
  std::vector<Ref<Selectable>> Sources;
  std::vector<Ref<Node>> Targets;

  void Update() override {
    for (std::size_t i = 0; i < std::min(Sources.size(), Targets.size()); ++i) {
      if (Sources[i] && Targets[i]) Targets[i]->SetActive(Sources[i]->IsInteractable());
    }
  }
};

}  // namespace baize
