// Finds the objects that a scenario acts on. Each finder gives null when there is none.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/ui/button.h"

namespace baize::runner {

using Buttons = std::vector<Ref<Button>>;

// An active object, by name or by path.
Node* Find(std::string_view name);
// An active object of that name directly below one of the other name.
Node* FindTransform(std::string_view name, std::string_view parent_name);
Node* FindActiveButton(std::string_view name);

// The component on the named object.
template <typename T>
T* FindOn(std::string_view name) {
  const Node* node = Find(name);
  return node ? node->Get<T>() : nullptr;
}

// Whether the object exists and is active in the hierarchy.
bool IsShown(Ref<const Node> node);
bool IsShown(Ref<const Component> component);
// Whether the button exists and is interactable, shown or not.
bool IsInteractable(Ref<const Selectable> button);

Buttons ShownButtons(Buttons buttons);
// The first button that is shown, or else the first that exists.
Button* PickButton(const Buttons& buttons);
// Whether a player could press one of them.
bool AnyButton(const Buttons& buttons);

std::string GetPath(const Node& node);

}  // namespace baize::runner
