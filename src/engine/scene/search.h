// Finds nodes and components anywhere in the scene, persistent ones included.
#pragma once

#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"

namespace baize {

// The first active node with that name. With a path, the first name is looked for anywhere and the rest below it.
Node* FindNode(std::string_view name_or_path);

// Remembers all components of one type until the scene changes, because some are searched for every frame.
template <typename T>
class ComponentIndex {
 public:
  const std::vector<T*>& All() {
    Stage& stage = AppState<Stage>();
    if (std::exchange(generation_, stage.Generation()) != stage.Generation()) {
      components_ = stage.Root().GetAllInChildren<T>(Search::IncludeInactive);
    }
    return components_;
  }

 private:
  std::uint64_t generation_ = 0;
  std::vector<T*> components_;
};

template <typename T>
std::vector<T*> FindComponents(Search search = Search::ActiveOnly) {
  std::vector<T*> found = AppState<ComponentIndex<T>>().All();
  if (search == Search::ActiveOnly)
    std::erase_if(found, [](T* each) { return !each->GetNode().IsActiveInHierarchy(); });
  return found;
}

// Null when there is none.
template <typename T>
T* FindComponent(Search search = Search::ActiveOnly) {
  for (T* component : AppState<ComponentIndex<T>>().All()) {
    if (search == Search::IncludeInactive || component->GetNode().IsActiveInHierarchy()) return component;
  }
  return nullptr;
}

}  // namespace baize
