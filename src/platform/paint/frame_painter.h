// Keeps a surface showing the latest frame by repainting only what differs from the frame before.
#pragma once

#include <QImage>
#include <QRect>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/paint/draw_list.h"
#include "platform/paint/placement.h"
#include "platform/paint/raster_cache.h"

namespace baize {

// The largest rectangle of the canvas's shape in the middle of the area.
QRect FitCanvas(const QRect& area);

class FramePainter {
 public:
  explicit FramePainter(RasterCache& cache) : cache_(cache) {}

  // The canvas fills the viewport, and the rest of the surface is black. All of it will be repainted.
  void SetSurface(QSize size, const QRect& viewport);
  void SetFrame(const DrawList& frame);

  // What Repaint will paint. No two rectangles overlap.
  std::span<const QRect> Damage() const { return damage_; }
  std::int64_t DamagedPixels() const;
  // The surface must still hold what was painted on it last.
  void Repaint(QImage& surface);
  // Rasterises a few of the items for their coming scale, unless the frame had enough to do. No pixel depends on it.
  void LookAhead();

 private:
  void AddDamage(QRect area);

  RasterCache& cache_;
  QRect viewport_;
  DrawList frame_;
  // One for each item of the frame.
  std::vector<Placement> placements_;
  std::vector<QRect> damage_;
  // How many pixels the frame changed.
  std::int64_t changed_ = 0;
};

}  // namespace baize
