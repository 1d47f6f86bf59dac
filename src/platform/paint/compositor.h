// Lays placements over one another on a surface, and leaves out the parts that are clear or hidden.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRect>
#include <span>
#include <vector>

#include "platform/paint/placement.h"

namespace baize {

// It works in strips, each small enough to stay in the processor's cache until its last layer is on.
class Compositor {
 public:
  explicit Compositor(QImage& surface);

  // The placements run from back to front. Where there is none, the area turns black.
  void Paint(std::span<const Placement> placements, const QRect& area);

 private:
  struct Piece {
    const Placement* Item = nullptr;
    QRect Area;
  };

  void PaintStrip(std::span<const Placement* const> items, const QRect& strip);
  void CollectPieces(const Placement& item, const QRect& strip);

  QPainter painter_;
  QImage scratch_;
  // Of the strip at hand: what is to be painted, from front to back, and the tiles that this already hides.
  std::vector<Piece> pieces_;
  std::vector<bool> hidden_;
};

}  // namespace baize
