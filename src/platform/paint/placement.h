// A draw item resolved to the pixels of one surface: what to put where.
#pragma once

#include <QPainter>
#include <QRect>
#include <QTransform>
#include <memory>

#include "engine/paint/draw_list.h"
#include "platform/paint/raster_cache.h"

namespace baize {

class Placement {
 public:
  // Shows nothing.
  Placement() = default;
  // The viewport is the part of the surface that the canvas fills.
  Placement(const DrawItem& item, const QRect& viewport, RasterCache& cache);

  // Every pixel that it may touch.
  const QRect& Bounds() const { return bounds_; }
  // Qt rounds the edges of a turned rectangle differently under different clips, so one is only ever painted whole.
  bool IsIndivisible() const { return resampled_ && !raster_; }
  bool Hides(const QRect& area) const { return opaque_ && bounds_.contains(area); }

  // The painter is open on the surface.
  void Paint(QPainter& painter, QImage& surface, const QRect& area) const;

 private:
  void PlaceRectangle(const DrawItem& item, const Affine& to_surface);
  void PlaceRaster(const DrawItem& item, const Affine& to_surface, Vec2 surface_scale, RasterCache& cache);
  void Resample(const Affine& to_surface, const QRectF& shape);
  void PaintTransformed(QPainter& painter, const QRect& part) const;

  // None for a plain rectangle.
  std::shared_ptr<const Raster> raster_;
  QRgb color_ = 0;
  float opacity_ = 1;
  QRect bounds_;
  // Where the raster's first pixel lands, unless it is resampled.
  QPoint corner_;
  // From the raster's pixels, or from a plain rectangle's unit square, when it is resampled.
  QTransform transform_;
  bool resampled_ = false;
  bool opaque_ = false;
};

}  // namespace baize
