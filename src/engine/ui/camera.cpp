/*
 * Finds the main camera and paints a camera's canvases into a PNG file.
 */
#include "engine/ui/camera.h"

#include "engine/ports/painter_port.h"
#include "engine/scene/search.h"
#include "engine/ui/canvas.h"

namespace baize {

Camera* Camera::Main() { return FindComponent<Camera>(); }

bool Camera::SaveTarget(const std::filesystem::path& file) const {
  if (!Target) return false;
  DrawList frame;
  // Rows are arranged before composing, so the picture shows their present layout.
  Canvas::ForceUpdate();
  Canvas::Compose(frame, this);
  return Platform().Painter.SavePng(frame, Target->Width, Target->Height, file);
}

}  // namespace baize
