// A draw item resolved to the pixels of one surface: what to put where.
#pragma once

#include <QPainter>
#include <QRect>
#include <memory>
#include <optional>

#include "engine/paint/draw_list.h"
#include "platform/paint/raster_cache.h"
#include "platform/paint/sampler.h"

namespace baize {

class Placement {
 public:
  // Shows nothing.
  Placement() = default;
  // The viewport is the part of the surface that the canvas fills.
  Placement(const DrawItem& item, const QRect& viewport, RasterCache& cache);

  // Every pixel that it may touch.
  const QRect& Bounds() const { return bounds_; }

  // The area lies within the bounds. The scratch image is at least as large, and is overwritten.
  Coverage CoverageOf(const QRect& area) const;
  void Paint(QPainter& painter, const QRect& area, QImage& scratch) const;

  // Makes the raster for the item's coming scale, and keeps it in the cache for as long as the item stays as it is.
  void Prepare(DrawItem item, const QRect& viewport, RasterCache& cache);
  bool IsPrepared() const { return coming_raster_.has_value(); }

 private:
  void PlaceRectangle(const DrawItem& item, const Affine& to_surface);
  void PlaceRaster(const DrawItem& item, const Affine& to_surface, Vec2 surface_scale, RasterCache& cache);

  // None for a plain, upright rectangle.
  std::shared_ptr<const Raster> raster_;
  std::optional<std::shared_ptr<const Raster>> coming_raster_;
  QRgb color_ = 0;
  float opacity_ = 1;
  QRect bounds_;
  // Where the raster's first pixel lands, unless it is turned or scaled and so needs a sampler.
  QPoint corner_;
  std::optional<Sampler> sampler_;
};

}  // namespace baize
