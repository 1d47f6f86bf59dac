/*
 * Keeps the scene tree, in which nodes own their children and components. A node joins a parent
 * through Adopt, which sets the back pointer and refreshes activity, and leaves through Detach,
 * which hands its ownership to the caller. Activity is cached in each node and passed down from
 * parent to child, while world transforms are worked out anew from the ancestors at each call.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/engine.h"
#include "engine/scene/clone_map.h"
#include "engine/scene/stage.h"
#include "engine/ui/visual.h"

namespace baize {

Node& Node::Create(std::string name) { return AppState<Stage>().Root().AddChild(std::move(name)); }

Node& Node::CreatePersistent(std::string name) {
  Node& node = Create(std::move(name));
  node.persistent_ = true;
  return node;
}

Node& Node::AddChild(std::string name) { return Adopt(std::unique_ptr<Node>(new Node(std::move(name)))); }

Node& Node::AddChild(std::string name, const Rect& place) {
  Node& child = AddChild(std::move(name));
  child.Place(place);
  return child;
}

Node& Node::CloneInto(Node& parent) const {
  if (parent.IsAtOrBelow(*this)) throw std::logic_error("A node cannot be cloned into itself: " + Path());
  CloneMap copies;
  Node& copy = CopyInto(parent, copies);
  // Relinking waits until the whole subtree is copied, since a component may refer to a node or
  // component that comes later in the tree.
  for (Component* component : copy.AllComponents(Search::IncludeInactive)) component->Relink(copies);
  return copy;
}

Node& Node::CopyInto(Node& parent, CloneMap& copies) const {
  Node& copy = parent.AddChild(Name);
  copies.Add(*this, copy);
  // Assigns the rectangle part alone, so the copy keeps its own parent and lists.
  static_cast<RectTransform&>(copy) = *this;
  copy.SetActive(active_self_);
  for (const auto& component : components_) {
    auto clone = component->Clone();
    if (!clone) throw std::logic_error("A component cannot be cloned on " + Path());
    copies.Add(*component, copy.Attach(std::move(clone)));
  }
  for (const auto& child : children_) child->CopyInto(copy, copies);
  return copy;
}

void Node::Destroy(float after_seconds) { AppState<Stage>().DestroyAt(*this, Time::Now() + after_seconds); }

std::string Node::Path() const { return Parent() ? Parent()->Path() + '/' + Name : Name; }

void Node::SetActive(bool active) {
  active_self_ = active;
  FollowActivity();
}

void Node::FollowActivity() {
  const bool active = active_self_ && (!parent_ || parent_->active_in_hierarchy_);
  // Children read this flag, so it is stored before they are visited. If it is unchanged, nothing
  // below can change either.
  if (active == std::exchange(active_in_hierarchy_, active)) return;
  // The components' handlers may add to either list.
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->FollowActivity();
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->FollowActivity();
}

void Node::SetParent(Node& parent, Keep keep) {
  if (&parent == parent_) return;
  if (parent.IsAtOrBelow(*this)) throw std::logic_error("A node cannot be moved below itself: " + Path());
  // World place and size depend on the old parent, so both are taken before the move.
  const Affine world = WorldTransform();
  const Vec2 size = Size();
  parent.Adopt(Detach());
  if (keep == Keep::LocalPlace) return;
  const Affine local = parent.WorldTransform().Inverse() * world;
  Scale = local.Scale();
  Rotation = local.RotationDegrees();
  // Makes up for the new parent's effect on the size: a node that was 100 wide and now measures
  // 140 has its SizeDelta.X lowered by 40.
  SizeDelta = SizeDelta + size - Size();
  SetWorldPosition(world.Origin);
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
  Node& adopted = *children_.emplace_back(std::move(child));
  adopted.parent_ = this;
  adopted.FollowActivity();
  return adopted;
}

// The pointer is moved out before its slot is erased, or the erasure would destroy the node.
// Activity is left alone until Adopt, so a move between two active parents calls no OnDisable or
// OnEnable.
std::unique_ptr<Node> Node::Detach() {
  const auto slot = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*slot);
  std::exchange(parent_, nullptr)->children_.erase(slot);
  return self;
}

bool Node::IsAtOrBelow(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsAtOrBelow(ancestor));
}

// Siblings may share a name, so a failed search below one goes on with the next: "Row/Card" is
// found even if only the second "Row" has a "Card".
Node* Node::FindChild(std::string_view path) const {
  const auto slash = path.find('/');
  for (const auto& child : children_) {
    if (child->Name != path.substr(0, slash)) continue;
    Node* found = slash == std::string_view::npos ? child.get() : child->FindChild(path.substr(slash + 1));
    if (found) return found;
  }
  return nullptr;
}

int Node::SiblingIndex() const {
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  auto& siblings = parent_->children_;
  const auto from = siblings.begin() + SiblingIndex();
  const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  // Rotation shifts the siblings in between by one and keeps their order. In A B C D, moving A to
  // index 2 gives B C A D, and moving D to 1 gives A D B C.
  if (from < to) {
    std::rotate(from, from + 1, to + 1);
  } else {
    std::rotate(to, from, from + 1);
  }
}

void Node::BringToFront() { SetSiblingIndex(static_cast<int>(parent_->children_.size())); }

Rect Node::ParentRect() const { return parent_ ? parent_->LocalRect() : Rect{0, 0, kCanvasSize.X, kCanvasSize.Y}; }

Rect Node::LocalRect() const { return RectIn(ParentRect()); }

Affine Node::WorldTransform() const {
  const Affine local = TransformIn(ParentRect());
  return parent_ ? parent_->WorldTransform() * local : local;
}

void Node::SetWorldPosition(Vec2 position) {
  const Affine parent_to_world = parent_->WorldTransform();
  if (parent_to_world.IsFlat()) return;
  // Adds the distance from the present origin to the wanted one, both in the parent's space. With
  // an anchored X of 10, an origin at 30 and a target of 50, the result is 30.
  AnchoredPosition = AnchoredPosition + parent_to_world.Inverse().MapPoint(position) - TransformIn(ParentRect()).Origin;
}

bool Node::StartsLayer() const {
  return std::ranges::any_of(layer_visuals_, [](const Visual* visual) { return visual->IsEnabled(); });
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components_.emplace_back(std::move(component));
  attached.node_ = this;
  if (const Visual* visual = attached.AsVisual()) {
    visuals_.push_back(visual);
    if (visual->StartsLayer()) layer_visuals_.push_back(visual);
  }
  // Comes last, when the component knows its node and its visuals are listed.
  AppState<Stage>().Admit(attached);
  return attached;
}

std::vector<Component*> Node::AllComponents(Search search) const {
  std::vector<Component*> found;
  CollectComponents(search, found);
  return found;
}

void Node::CollectComponents(Search search, std::vector<Component*>& found) const {
  // Nothing below an inactive node is active, so the whole branch is skipped. Disabled components
  // on active nodes are still collected.
  if (search == Search::ActiveOnly && !active_in_hierarchy_) return;
  for (const auto& component : components_) found.push_back(component.get());
  for (const auto& child : children_) child->CollectComponents(search, found);
}

}  // namespace baize
