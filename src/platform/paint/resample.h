// Paints a raster turned or scaled. Unlike Qt's, its pixels do not depend on how the surface is cut into areas, and it
// makes short work of the clear parts of discs and rings.
#pragma once

#include <QImage>
#include <QTransform>

namespace baize {

bool CanResampleOnto(const QImage& surface);

// Bilinear. The image is premultiplied and has a clear margin; the transform leads from it to the surface.
void ResampleOnto(QImage& surface, const QRect& area, const QImage& image, const QTransform& transform, float opacity);

}  // namespace baize
