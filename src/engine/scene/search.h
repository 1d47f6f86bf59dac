// Finds nodes and components anywhere in the scene, persistent ones included.
#pragma once

#include <string_view>
#include <typeinfo>
#include <utility>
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
    if (std::exchange(generation_, stage.Generation()) == stage.Generation()) return components_;
    components_.clear();
    types_.clear();
    for (Component* component : stage.AllComponents()) {
      if (IsMatch(*component)) components_.push_back(dynamic_cast<T*>(component));
    }
    return components_;
  }

 private:
  // A scene has thousands of components of a few dozen types, and a cast that fails is slow.
  bool IsMatch(const Component& component) {
    const std::type_info* type = &typeid(component);
    for (const auto& [known, matches] : types_) {
      if (known == type) return matches;
    }
    return types_.emplace_back(type, dynamic_cast<const T*>(&component) != nullptr).second;
  }

  std::uint64_t generation_ = 0;
  std::vector<T*> components_;
  std::vector<std::pair<const std::type_info*, bool>> types_;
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
