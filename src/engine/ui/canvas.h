// A layer of the picture. Only what lies on or below a canvas is painted and can be pointed at.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/ui/camera.h"
#include "engine/ui/visual.h"

namespace baize {

enum class RenderMode { Overlay, Camera };

// A graphic that takes the pointer, as a composition found it. It holds only as long as nothing in the tree changes.
struct PointerTarget {
  Node* Owner;
  Affine ToWorld;
  Rect LocalRect;
  std::optional<Rect> Clip;
};

// Camera canvases are painted first, from far to near, and overlay canvases over them. The sorting order settles the
// rest. A canvas below another takes its mode, camera and distance from the outermost.
class Canvas final : public Visual {
 public:
  int SortingOrder = 0;
  RenderMode Mode = RenderMode::Overlay;
  Ref<Camera> WorldCamera;
  float PlaneDistance = 100;

  const Canvas& RootCanvas() const;
  bool IsRootCanvas() const { return &RootCanvas() == this; }

  bool StartsLayer() const override { return true; }

  // Brings the layouts up to date now rather than at the end of the frame.
  static void ForceUpdate();
  // Appends what all canvases show, or only those of one camera.
  static void Compose(DrawList& frame, const Camera* camera = nullptr);
  // Appends what all canvases show, and keeps what takes the pointer, in the order of painting.
  static void Compose(DrawList& frame, std::vector<PointerTarget>& targets);
  // The nodes whose graphics take the pointer at a point in world space, top-most first.
  static std::vector<Node*> Raycast(Vec2 point);
  // The same from what a composition kept, while the tree is as that composition found it.
  static std::vector<Node*> Raycast(Vec2 point, std::span<const PointerTarget> targets);
};

}  // namespace baize
