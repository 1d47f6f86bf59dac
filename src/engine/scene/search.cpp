/*
 * Searches the tree depth first, a parent before its children, and skips inactive branches.
 */
#include "engine/scene/search.h"

namespace baize {
namespace {

Node* FindBelow(const Node& parent, std::string_view name, std::string_view rest) {
  for (const auto& child : parent.Children()) {
    if (!child->IsActiveSelf()) continue;
    if (child->Name == name) {
      // A match whose remaining path leads nowhere, or to an inactive node, does not end the
      // search, which goes on below this child and then among its siblings.
      Node* found = rest.empty() ? child.get() : child->FindChild(rest);
      if (found && found->IsActiveInHierarchy()) return found;
    }
    if (Node* found = FindBelow(*child, name, rest)) return found;
  }
  return nullptr;
}

}  // namespace

Node* FindNode(std::string_view name_or_path) {
  const auto slash = name_or_path.find('/');
  // For a/b/c the walk looks for a, and b/c is left to FindChild.
  const std::string_view rest = slash == std::string_view::npos ? "" : name_or_path.substr(slash + 1);
  return FindBelow(AppState<Stage>().Root(), name_or_path.substr(0, slash), rest);
}

}  // namespace baize
