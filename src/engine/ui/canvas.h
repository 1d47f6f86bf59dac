// A layer of the picture. Only what lies on or below a canvas is painted and can be pointed at.
#pragma once

#include <vector>

#include "engine/ui/camera.h"
#include "engine/ui/visual.h"

namespace baize {

enum class RenderMode { Overlay, Camera };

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
  // The nodes whose graphics take the pointer at a point in world space, top-most first.
  static std::vector<Node*> Raycast(Vec2 point);
};

}  // namespace baize
