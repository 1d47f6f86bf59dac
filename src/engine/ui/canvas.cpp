/*
 * Walks the node tree canvas by canvas to paint it, to collect pointer targets or to find what
 * lies under a point. WalkCanvases sorts the canvases from back to front, StateAt gathers the
 * state inherited from the ancestors, and Walk carries it down through Enter. Callers supply a
 * test that cuts off branches and a visitor that acts on the visuals. ForceUpdate arranges the row
 * layouts, which Compose does not do itself.
 */
#include "engine/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/scene/search.h"
#include "engine/ui/row_layout.h"

namespace baize {
namespace {

template <typename Action>
void ForEachVisual(const Node& node, Action&& action) {
  for (const Visual* visual : node.Visuals()) {
    if (visual->IsEnabled()) action(*visual);
  }
}

DrawState Enter(const Node& node, const DrawState& parent) {
  DrawState state = parent;
  state.ToWorld = parent.ToWorld * node.TransformIn(parent.LocalRect);
  state.LocalRect = node.RectIn(parent.LocalRect);
  // RasterScale stands in for Scale only here, not in ToWorld. The sign is dropped below, since
  // mirroring needs no other resolution.
  const Vec2 signed_scale = node.RasterScale.value_or(node.Scale);
  const Vec2 scale{std::abs(signed_scale.X), std::abs(signed_scale.Y)};
  state.RasterScale = parent.RasterScale * scale;
  // A node's own ComingScale goes before one passed down. Under a raster scale of 2, a coming
  // scale of 1.5 gives 3, and a child scaled by 0.5 then gets 1.5.
  if (node.ComingScale) {
    state.ComingScale = parent.RasterScale * *node.ComingScale;
  } else if (parent.ComingScale) {
    state.ComingScale = *parent.ComingScale * scale;
  }
  // Runs last, so Affect finds this node's own map and rectangle in the state, and its changes
  // reach the node's visuals and children.
  ForEachVisual(node, [&](const Visual& visual) { visual.Affect(state); });
  return state;
}

DrawState StateAt(const Node* node) {
  // Null is what the topmost node has as its parent, and stands for the full canvas rectangle.
  if (!node) return {.LocalRect = {0, 0, kCanvasSize.X, kCanvasSize.Y}};
  return Enter(*node, StateAt(node->Parent()));
}

// Visits the visuals of one layer from back to front. A node whose state fails the test is left out with all below it,
// so the test must hold for none below it either.
template <typename Test, typename Visit>
void Walk(const Node& node, const DrawState& state, const Test& may_matter, const Visit& visit) {
  // Leaving out flat maps also spares IsHit from inverting one.
  if (state.ToWorld.IsFlat() || !may_matter(state)) return;
  ForEachVisual(node, [&](const Visual& visual) { visit(visual, state); });
  for (const auto& child : node.Children()) {
    // A child that starts a layer is left out, because WalkCanvases begins a separate walk at each
    // canvas.
    if (child->IsActiveSelf() && !child->StartsLayer()) Walk(*child, Enter(*child, state), may_matter, visit);
  }
}

auto PaintOrder(const Canvas* canvas) {
  const Canvas& root = canvas->RootCanvas();
  const bool overlay = root.Mode == RenderMode::Overlay;
  // False sorts before true, so overlays are painted last. The negated distance puts far canvases
  // first: -100 comes before -10. A nested canvas takes mode and distance from its root but keeps
  // its own SortingOrder.
  return std::tuple(overlay, overlay ? 0 : -root.PlaneDistance, canvas->SortingOrder);
}

template <typename Test, typename Visit>
void WalkCanvases(const Camera* camera, const Test& may_matter, const Visit& visit) {
  std::vector<Canvas*> canvases = FindComponents<Canvas>();
  // Stable, so canvases with equal keys keep the order in which they were found.
  std::ranges::stable_sort(canvases, {}, PaintOrder);
  for (const Canvas* canvas : canvases) {
    const Canvas& root = canvas->RootCanvas();
    // Without a camera, canvases of every mode are taken. With one, overlays are left out.
    const bool seen = !camera || (root.Mode == RenderMode::Camera && root.WorldCamera.Get() == camera);
    if (seen && canvas->IsEnabled()) Walk(canvas->GetNode(), StateAt(&canvas->GetNode()), may_matter, visit);
  }
}

bool IsHit(Vec2 point, const Affine& to_world, const Rect& local_rect, const std::optional<Rect>& clip) {
  if (clip && !clip->Contains(point)) return false;
  // The point is mapped back into the node's own space, so turned rectangles are tested by their
  // true outline.
  return local_rect.Contains(to_world.Inverse().MapPoint(point));
}

}  // namespace

const Canvas& Canvas::RootCanvas() const {
  const Node* parent = GetNode().Parent();
  // The search starts at the parent, so that the canvas does not find itself.
  const Canvas* outer = parent ? parent->GetInParents<Canvas>() : nullptr;
  return outer ? outer->RootCanvas() : *this;
}

void Canvas::ForceUpdate() {
  for (const RowLayout* layout : FindComponents<RowLayout>()) layout->Arrange();
}

void Canvas::Compose(DrawList& frame, const Camera* camera) {
  // Alpha only ever multiplies on the way down, so below a node at nought nothing is seen.
  const auto may_be_seen = [](const DrawState& state) { return state.Alpha != 0; };
  WalkCanvases(camera, may_be_seen, [&](const Visual& visual, const DrawState& state) {
    // A negative alpha is not painted, but the walk goes on below it, since two negative factors
    // give a positive one: -0.5 times -0.5 is 0.25.
    if (state.Alpha > 0) visual.Draw(state, frame);
  });
}

void Canvas::Compose(DrawList& frame, std::vector<PointerTarget>& targets) {
  targets.clear();
  // Transparent nodes stay in the walk if they take the pointer, so an invisible control can still
  // be hit.
  const auto may_matter = [](const DrawState& state) { return state.Alpha != 0 || state.TakesPointer; };
  WalkCanvases(nullptr, may_matter, [&](const Visual& visual, const DrawState& state) {
    if (state.Alpha > 0) visual.Draw(state, frame);
    if (state.TakesPointer && visual.CatchesPointer()) {
      // Recorded in paint order with the geometry of this composition, so Raycast can test points
      // without another walk.
      targets.push_back({&visual.GetNode(), state.ToWorld, state.LocalRect, state.Clip});
    }
  });
}

std::vector<Node*> Canvas::Raycast(Vec2 point, std::span<const PointerTarget> targets) {
  std::vector<Node*> hits;
  for (const PointerTarget& target : targets) {
    if (IsHit(point, target.ToWorld, target.LocalRect, target.Clip)) hits.push_back(target.Owner);
  }
  // Targets come in paint order, so reversing puts the topmost node first. A node with several
  // catching visuals appears once for each.
  std::ranges::reverse(hits);
  return hits;
}

// Walks the present tree, so unlike the overload with targets it sees changes made since the last
// Compose.
std::vector<Node*> Canvas::Raycast(Vec2 point) {
  std::vector<Node*> hits;
  // Both only narrow on the way down. The clip is tested with a margin, since its rounding may widen it below.
  const auto may_be_hit = [&](const DrawState& state) {
    return state.TakesPointer && (!state.Clip || state.Clip->Inset(-1).Contains(point));
  };
  WalkCanvases(nullptr, may_be_hit, [&](const Visual& visual, const DrawState& state) {
    if (!state.TakesPointer || !visual.CatchesPointer()) return;
    if (IsHit(point, state.ToWorld, state.LocalRect, state.Clip)) hits.push_back(&visual.GetNode());
  });
  std::ranges::reverse(hits);
  return hits;
}

}  // namespace baize
