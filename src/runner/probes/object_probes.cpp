/*
 * Turns scene objects into short strings that a check can compare or print. The overloads taking a
 * component or node do the formatting and put a marker in place of null. Most lookups by name pass
 * what they found straight to these, so a failed search needs no branch of its own.
 */
#include "runner/probes/object_probes.h"

#include <fmt/core.h>

#include "runner/input/finders.h"

namespace baize::runner {
namespace {

std::string NameOf(const Sprite& picture) { return picture ? std::string(picture.Name()) : kNoneMarker; }

}  // namespace

// Rounds to two decimals, so an alpha of 0.996 also reads "1.00" and equals kFullAlphaText, while
// 0.99 does not.
std::string FormatAlpha(double alpha) { return fmt::format("{:.2f}", alpha); }

std::string StateMarker(bool active) { return active ? kActiveMarker : kInactiveMarker; }

std::string StepMarker(bool first_on, bool second_on) {
  return first_on == second_on ? kInStepMarker : kOutOfStepMarker;
}

std::string TextOf(Ref<const Text> text) { return text ? text->Content : std::string(); }

std::string SpriteNameOf(Ref<const Image> image) { return image ? NameOf(image->Picture) : kNoneMarker; }

std::string AlphaOf(Ref<const Graphic> graphic) { return graphic ? FormatAlpha(graphic->Tint.A) : kMissingMarker; }

std::string StateOf(Ref<const Node> node) { return node ? StateMarker(node->IsActiveSelf()) : kMissingMarker; }

std::string GetTextOf(std::string_view name) { return TextOf(FindOn<Text>(name)); }

// A SpriteRenderer takes precedence over an Image. An object with neither, or with an empty
// picture, gives kNoneMarker; only a missing object gives kMissingMarker.
std::string GetSpriteName(std::string_view name) {
  const Node* node = Find(name);
  if (!node) return kMissingMarker;
  const auto* renderer = node->Get<SpriteRenderer>();
  return renderer ? NameOf(renderer->Picture) : SpriteNameOf(node->Get<Image>());
}

std::string GetImageAlpha(std::string_view name) { return AlphaOf(FindOn<Image>(name)); }

std::string GetChildState(std::string_view name, std::string_view child_name) {
  const Node* node = Find(name);
  return StateOf(node ? node->FindChild(child_name) : nullptr);
}

}  // namespace baize::runner
