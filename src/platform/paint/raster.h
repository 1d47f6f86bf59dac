// The pixels of a sprite or a text, and the ways to make them.
#pragma once

#include <QImage>
#include <QPainterPath>
#include <span>

#include "engine/paint/sprite.h"
#include "platform/paint/coverage_map.h"

namespace baize {

struct Raster {
  // Pixels that were left clear on every side of the image, so that its edges are smooth when it is turned.
  static constexpr int kMargin = 1;

  QRect Inner() const { return Image.rect().adjusted(kMargin, kMargin, -kMargin, -kMargin); }

  // Premultiplied. Null when there is nothing to see.
  QImage Image;
  // Where in the image the item has its origin.
  QPointF Origin;
  // The image's pixels for each pixel that was asked for: less than 1 once it has been halved.
  double Density = 1;
  CoverageMap Cover;
};

struct RasterPart {
  const Raster* Pixels = nullptr;
  // Of its origin, in pixels from the origin of the whole.
  QPoint Place;
};

// The size is that of the sprite's rectangle; the bleed comes on top. No sprite gives a white rectangle.
Raster RasteriseSprite(const Sprite& sprite, QSize size);
// In white. The outline is in pixels.
Raster RasteriseOutline(const QPainterPath& outline);
Raster Assembled(std::span<const RasterPart> parts);

Raster Halved(const Raster& source);
// Multiplies by the tint, whose alpha plays no part, and lays the veil over the result.
Raster Tinted(const Raster& source, QRgb tint, QRgb veil);
QRgb TintedPixel(QRgb premultiplied, QRgb tint, QRgb veil);

}  // namespace baize
