/*
 * Paints an area strip by strip, in two passes over the placements. The first runs from front to
 * back and collects the pieces that show, skipping tiles already hidden by something opaque; the
 * second paints those pieces from back to front, so that they blend in the right order.
 */
#include "platform/paint/compositor.h"

#include <algorithm>
#include <ranges>

#include "platform/paint/overlap.h"

namespace baize {
namespace {

constexpr int kStripHeight = 16;
constexpr int kTileWidth = 32;

}  // namespace

Compositor::Compositor(QImage& surface)
    : painter_(&surface), scratch_(surface.width(), kStripHeight, QImage::Format_ARGB32_Premultiplied) {}

void Compositor::Paint(std::span<const Placement> placements, const QRect& area) {
  std::vector<const Placement*> items;
  for (const Placement& item : placements) {
    if (Overlap(item.Bounds(), area)) items.push_back(&item);
  }
  for (int y = area.top(); y <= area.bottom(); y += kStripHeight) {
    // The intersection trims the last strip: an area 40 high gives strips of 16, 16 and 8.
    PaintStrip(items, QRect(area.left(), y, area.width(), kStripHeight) & area);
  }
}

void Compositor::PaintStrip(std::span<const Placement* const> items, const QRect& strip) {
  pieces_.clear();
  // Rounded up, so a strip 100 wide has 4 tiles, the last only 4 wide.
  hidden_.assign((strip.width() + kTileWidth - 1) / kTileWidth, false);
  for (const Placement* item : std::views::reverse(items)) {
    if (Overlap(item->Bounds(), strip)) CollectPieces(*item, strip);
  }
  // One tile that nothing opaque fills is enough to blacken the whole strip first.
  if (std::ranges::count(hidden_, false) > 0) {
    painter_.setOpacity(1);
    painter_.fillRect(strip, Qt::black);
  }
  for (const auto& [item, area] : std::views::reverse(pieces_)) item->Paint(painter_, area, scratch_);
}

// The item must overlap the strip, or the tile indexes could fall outside it.
void Compositor::CollectPieces(const Placement& item, const QRect& strip) {
  const QRect reach = item.Bounds() & strip;
  for (int tile = (reach.left() - strip.left()) / kTileWidth; tile <= (reach.right() - strip.left()) / kTileWidth;
       ++tile) {
    if (hidden_[tile]) continue;
    const int left = strip.left() + tile * kTileWidth;
    const int right = std::min(left + kTileWidth - 1, strip.right());
    const QRect part(QPoint(std::max(left, reach.left()), reach.top()),
                     QPoint(std::min(right, reach.right()), reach.bottom()));
    const Coverage coverage = item.CoverageOf(part);
    if (coverage == Coverage::Clear) continue;
    // An opaque part hides what is behind only if it fills the tile to the strip's full height.
    hidden_[tile] = coverage == Coverage::Opaque && part.size() == QSize(right - left + 1, strip.height());

    // Neighbouring parts of one item grow into a single piece, which saves paint calls.
    if (!pieces_.empty() && pieces_.back().Item == &item && pieces_.back().Area.right() + 1 == part.left()) {
      pieces_.back().Area.setRight(part.right());
    } else {
      pieces_.push_back({&item, part});
    }
  }
}

}  // namespace baize
