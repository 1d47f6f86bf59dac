// Graphics that show a sprite.
#pragma once

#include "engine/paint/sprite.h"
#include "engine/ui/visual.h"

namespace baize {

// Stretches its picture over the node. Without a picture it is a plain rectangle.
class Image final : public Graphic {
 public:
  explicit Image(Sprite picture = {}, Color tint = kWhite);
  explicit Image(Color tint) : Image({}, tint) {}

  Sprite Picture;
  // The share that shows, from the left.
  float FillAmount = 1;
  // Laid over the picture; a button shows through it that it is hovered or pressed.
  Color Veil = kClear;

  void Draw(const DrawState& state, DrawList& frame) const override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Image>(*this); }
};

// Shows its picture at the picture's own size, centred on the node's pivot.
class SpriteRenderer final : public Graphic {
 public:
  explicit SpriteRenderer(Sprite picture = {}) : Picture(std::move(picture)) {}

  Sprite Picture;

  void Draw(const DrawState& state, DrawList& frame) const override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<SpriteRenderer>(*this); }
};

// Draws a picture at its own size around the origin of the state's space.
void DrawCentered(const Sprite& picture, Color tint, const DrawState& state, DrawList& frame);

}  // namespace baize
