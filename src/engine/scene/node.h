// A named rectangle in the scene tree. It owns its children and its components; everyone else holds a Ref.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/scene/rect_transform.h"

namespace baize {

enum class Keep { LocalPlace, WorldPlace };
enum class Search { ActiveOnly, IncludeInactive };

// World space is the canvas, with its origin at the bottom left. Later siblings are painted over earlier ones.
class Node final : public Object, public RectTransform {
 public:
  // A top-level node that ends with the scene, and one that survives scene loads.
  static Node& Create(std::string name);
  static Node& CreatePersistent(std::string name);

  // A child that fills this node, and one at a place given as for RectTransform::Place.
  Node& AddChild(std::string name);
  Node& AddChild(std::string name, const Rect& place);
  // Copies this node, with all below it, to be the parent's last child.
  Node& CloneInto(Node& parent) const;

  // The node lives on until the end of the frame in which its time is up.
  void Destroy(float after_seconds = 0);

  std::string Name;
  // The names from the top level down, joined by slashes.
  std::string Path() const;

  bool IsActiveSelf() const { return active_self_; }
  bool IsActiveInHierarchy() const { return active_in_hierarchy_; }
  void SetActive(bool active);

  // Null at the top level.
  Node* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
  void SetParent(Node& parent, Keep keep);
  bool IsAtOrBelow(const Node& ancestor) const;
  std::span<const std::unique_ptr<Node>> Children() const { return children_; }
  // By name, or by a path of names. Inactive children count.
  Node* FindChild(std::string_view path) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void BringToFront();

  // In the node's own space, where the pivot is the origin.
  Rect LocalRect() const;
  Vec2 Size() const { return LocalRect().Size(); }
  Affine WorldTransform() const;
  Vec2 WorldPosition() const { return WorldTransform().Origin; }
  Vec2 WorldCenter() const { return WorldTransform().MapPoint(LocalRect().Center()); }
  void SetWorldPosition(Vec2 position);

  template <typename T, typename... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  std::span<const std::unique_ptr<Component>> Components() const { return components_; }
  // The components among them that are painted or shape the painting, in the same order.
  std::span<const Visual* const> Visuals() const { return visuals_; }
  // Whether an enabled visual component paints the node in a pass of its own rather than in its parent's.
  bool StartsLayer() const;

  // The first T on this node; on it or above it; on it or below it. Null when there is none.
  template <typename T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <typename T>
  T* GetInParents() const {
    T* match = Get<T>();
    return match || !parent_ ? match : parent_->GetInParents<T>();
  }
  template <typename T>
  T* GetInChildren(Search search = Search::ActiveOnly) const {
    const std::vector<T*> matches = GetAllInChildren<T>(search);
    return matches.empty() ? nullptr : matches.front();
  }

  // Every T on this node and below it, in the order of the tree.
  template <typename T>
  std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
    std::vector<T*> matches;
    for (Component* component : AllComponents(search)) {
      if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
    }
    return matches;
  }

 private:
  friend class Stage;

  explicit Node(std::string name) : Name(std::move(name)) {}

  Component& Attach(std::unique_ptr<Component> component);
  Node& Adopt(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  Node& CopyInto(Node& parent, CloneMap& copies) const;
  void FollowActivity();
  Rect ParentRect() const;
  std::vector<Component*> AllComponents(Search search) const;
  void CollectComponents(Search search, std::vector<Component*>& found) const;

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  // The painter walks the tree twice a frame, and most components are not for it.
  std::vector<const Visual*> visuals_;
  // Those that paint their node in a pass of its own: seldom any, and asked about for every node in every walk.
  std::vector<const Visual*> layer_visuals_;
  std::vector<std::unique_ptr<Node>> children_;
  bool active_self_ = true;
  bool active_in_hierarchy_ = true;
  bool persistent_ = false;
};

}  // namespace baize
