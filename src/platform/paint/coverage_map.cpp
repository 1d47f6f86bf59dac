/*
 * Divides a picture's extent into blocks of 8 by 8 pixels and records for each whether it is
 * clear, opaque or mixed. The constructor surveys the pixels once, row by row, and Of then answers
 * for an area by combining the flags of the blocks it touches. That makes the answer coarse: a
 * block counts whole even if the area only grazes it.
 */
#include "platform/paint/coverage_map.h"

#include <algorithm>
#include <cmath>

namespace baize {
namespace {

constexpr int kBlockSize = 8;

// Rounds up, so a length of 20 takes 3 blocks.
int BlocksIn(int length) { return (length + kBlockSize - 1) / kBlockSize; }

Coverage operator|(Coverage a, Coverage b) { return Coverage(static_cast<int>(a) | static_cast<int>(b)); }

// Premultiplied clear pixels are zero, so the OR of all pixels stays zero only in a clear block,
// and the AND keeps an alpha of 255 only in an opaque one. An evenly translucent block is
// therefore mixed.
Coverage Survey(const QImage& image, const QRect& block) {
  QRgb in_any = 0;
  QRgb in_all = ~in_any;
  const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(block.top())) + block.left();
  const qsizetype stride = image.width();
  for (int y = 0; y < block.height(); ++y, row += stride) {
    for (int x = 0; x < block.width(); ++x) {
      in_any |= row[x];
      in_all &= row[x];
    }
    if (in_any != 0 && qAlpha(in_all) < 255) return Coverage::Mixed;
  }
  return in_any == 0 ? Coverage::Clear : Coverage::Opaque;
}

// The distance to the block's farthest corner, so a circle of that radius holds the whole block.
float Farthest(const QRectF& block, QPointF from) {
  const double across = std::max(from.x() - block.left(), block.right() - from.x());
  const double down = std::max(from.y() - block.top(), block.bottom() - from.y());
  return static_cast<float>(std::sqrt(across * across + down * down));
}

}  // namespace

CoverageMap::CoverageMap(const QImage& image, const QRect& extent)
    : extent_(extent), columns_(BlocksIn(extent.width())) {
  blocks_.reserve(static_cast<std::size_t>(columns_) * BlocksIn(extent.height()));
  for (int y = extent.top(); y <= extent.bottom(); y += kBlockSize) {
    for (int x = extent.left(); x <= extent.right(); x += kBlockSize) {
      const QSize size(std::min(kBlockSize, extent.right() + 1 - x), std::min(kBlockSize, extent.bottom() + 1 - y));
      const QRect block({x, y}, size);
      blocks_.push_back(Survey(image, block));
      if (blocks_.back() != Coverage::Clear) radius_ = std::max(radius_, Farthest(block, QRectF(extent).center()));
    }
  }
}

Coverage CoverageMap::Of(const QRect& area) const {
  const QRect inside = (area & extent_).translated(-extent_.topLeft());
  if (inside.isEmpty()) return Coverage::Clear;
  // An area that reaches beyond the extent starts as clear, so one opaque block makes it mixed (1
  // | 2 = 3). One that lies inside starts with no flag.
  Coverage seen = inside.size() == area.size() ? Coverage{} : Coverage::Clear;
  for (int row = inside.top() / kBlockSize; row <= inside.bottom() / kBlockSize && seen != Coverage::Mixed; ++row) {
    for (int column = inside.left() / kBlockSize; column <= inside.right() / kBlockSize; ++column) {
      seen = seen | blocks_[row * columns_ + column];
    }
  }
  return seen;
}

}  // namespace baize
