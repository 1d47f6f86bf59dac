// One frame as plain values, back to front: all that the painter knows about the game.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/paint/font.h"
#include "engine/paint/sprite.h"

namespace baize {

// One line of UTF-8 text. An unchanged text keeps its TextRun from frame to frame.
struct TextRun {
  std::string Content;
  Font Type;
};

// A line of text when Text is set, else a picture when Picture is set, else a plain rectangle of the tint.
// Here, unlike in the scene, y points down, and the canvas has its origin at the top left.
struct DrawItem {
  // From the item's own space to the canvas. The origin is a rectangle's top left corner or a text's left baseline.
  Affine Transform;
  // The rectangle that the picture is stretched over. Texts do not use it.
  Vec2 Size;
  Sprite Picture;
  std::shared_ptr<const TextRun> Text;

  // Multiplies the picture, or is the colour of the text or the rectangle. Its alpha is the item's opacity.
  Color Tint;
  // Laid over the tinted picture or rectangle, wherever that is opaque.
  Color Veil = kClear;

  // The scale to rasterise at. It is that of the transform, but stays put while a tween changes the transform.
  Vec2 RasterScale{1, 1};
  // A scale to have a raster ready for, because it is going to be the raster scale.
  std::optional<Vec2> ComingScale;
  // On the canvas.
  std::optional<Rect> Clip;

  bool operator==(const DrawItem&) const = default;
};

using DrawList = std::vector<DrawItem>;

}  // namespace baize
