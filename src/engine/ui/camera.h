// Looks at the canvases that are bound to it, and can paint them away from the window.
#pragma once

#include <filesystem>
#include <optional>

#include "engine/scene/component.h"

namespace baize {

// The size of an off-screen picture, in pixels.
struct RenderTarget {
  int Width = 0;
  int Height = 0;
};

class Camera final : public Component {
 public:
  // The scene's first active camera, or null.
  static Camera* Main();

  float NearClip = 0.3f;
  // The window goes on showing the camera's canvases while it has a target.
  std::optional<RenderTarget> Target;

  // Paints the canvases into the target and writes that as a PNG. False without a target, or when writing fails.
  bool SaveTarget(const std::filesystem::path& file) const;
};

}  // namespace baize
