// The pixels of a sprite or a text, and the ways to make them.
#pragma once

#include <QImage>
#include <QPainterPath>
#include <QTransform>

#include "engine/paint/sprite.h"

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
  // Nothing shows through the inner rectangle.
  bool Opaque = false;
};

// The size is that of the sprite's rectangle; the bleed comes on top.
Raster RasteriseSprite(const Sprite& sprite, QSize size);
// In white. The outline is in pixels.
Raster RasteriseOutline(const QPainterPath& outline);

Raster Halved(const Raster& source);
// Multiplies by the tint, whose alpha plays no part, and lays the veil over the result.
Raster Tinted(const Raster& source, QRgb tint, QRgb veil);
QRgb TintedPixel(QRgb premultiplied, QRgb tint, QRgb veil);

}  // namespace baize
