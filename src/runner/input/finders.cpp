/*
 * Looks up nodes and buttons in the live scene for the runner. Searches by name pass over inactive
 * objects, while the helpers for lists of buttons accept null references and hidden buttons and
 * sort them out themselves. Being shown and being interactable are separate questions, and
 * AnyButton asks both.
 */
#include "runner/input/finders.h"

#include <algorithm>

#include "engine/scene/search.h"

namespace baize::runner {
namespace {

Node* FindBelow(const Node& parent, std::string_view name, std::string_view parent_name) {
  // Depth first: a child's whole subtree is searched before its next sibling, so the first match
  // in that order wins.
  for (const auto& child : parent.Children()) {
    // Nothing below an inactive node can be active, so its subtree is skipped.
    if (!child->IsActiveInHierarchy()) continue;
    if (child->Name == name && parent.Name == parent_name) return child.get();
    if (Node* found = FindBelow(*child, name, parent_name)) return found;
  }
  return nullptr;
}

}  // namespace

Node* Find(std::string_view name) { return FindNode(name); }

Node* FindTransform(std::string_view name, std::string_view parent_name) {
  return FindBelow(AppState<Stage>().Root(), name, parent_name);
}

Node* FindActiveButton(std::string_view name) {
  for (const Button* button : FindComponents<Button>()) {
    if (button->GetNode().Name == name) return &button->GetNode();
  }
  return nullptr;
}

bool IsShown(Ref<const Node> node) { return node && node->IsActiveInHierarchy(); }

bool IsShown(Ref<const Component> component) { return component && IsShown(component->GetNode()); }

bool IsInteractable(Ref<const Selectable> button) { return button && button->IsInteractable(); }

Buttons ShownButtons(Buttons buttons) {
  std::erase_if(buttons, [](const Ref<Button>& button) { return !IsShown(button); });
  return buttons;
}

Button* PickButton(const Buttons& buttons) {
  if (const Buttons shown = ShownButtons(buttons); !shown.empty()) return shown.front().Get();
  // A null reference tests false here, so this finds the first button that exists, though hidden.
  // With none, the result is null.
  const auto existing = std::ranges::find_if(buttons, &Ref<Button>::Get);
  return existing == buttons.end() ? nullptr : existing->Get();
}

// Hidden buttons are dropped first, as IsInteractable takes no account of visibility.
bool AnyButton(const Buttons& buttons) { return std::ranges::any_of(ShownButtons(buttons), IsInteractable); }

std::string GetPath(const Node& node) { return node.Path(); }

}  // namespace baize::runner
