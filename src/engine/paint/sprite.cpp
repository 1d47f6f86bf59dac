/*
 * Builds the one constant drawing that all copies of a sprite share.
 */
#include "engine/paint/sprite.h"

namespace baize {

const Sprite::Drawing Sprite::kNoDrawing;

Sprite::Sprite(std::string name, Vec2 size, std::string svg, float bleed) {
  // Hashed first, because the next line moves the text away.
  const std::uint64_t fingerprint = std::hash<std::string>{}(svg);
  drawing_ = std::make_shared<const Drawing>(Drawing{std::move(name), size, std::move(svg), bleed, fingerprint});
}

}  // namespace baize
