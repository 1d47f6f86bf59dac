// A named vector picture. Copies share one drawing, so sprites are passed and stored by value.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/geometry.h"

namespace baize {

class Sprite {
 public:
  // No picture.
  Sprite() = default;

  // The SVG document's view box is the size plus the bleed on every side. The bleed is room for shadows and glows:
  // it is painted outside the rectangle that the sprite is stretched over.
  Sprite(std::string name, Vec2 size, std::string svg, float bleed = 0);

  explicit operator bool() const { return drawing_ != nullptr; }

  const std::string& Name() const { return Data().Name; }
  Vec2 Size() const { return Data().Size; }
  const std::string& Svg() const { return Data().Svg; }
  float Bleed() const { return Data().Bleed; }

  // The same for equal drawings, so a sprite that is generated anew finds its pixels in the painter's cache.
  std::uint64_t Fingerprint() const { return Data().Fingerprint; }

  bool operator==(const Sprite& other) const {
    return drawing_ == other.drawing_ || (Fingerprint() == other.Fingerprint() && Name() == other.Name());
  }

 private:
  struct Drawing {
    std::string Name;
    Vec2 Size;
    std::string Svg;
    float Bleed = 0;
    std::uint64_t Fingerprint = 0;
  };

  static const Drawing kNoDrawing;

  const Drawing& Data() const { return drawing_ ? *drawing_ : kNoDrawing; }

  std::shared_ptr<const Drawing> drawing_;
};

}  // namespace baize
