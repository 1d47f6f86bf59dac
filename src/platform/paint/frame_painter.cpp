#include "platform/paint/frame_painter.h"

#include <QPainter>
#include <algorithm>

#include "platform/paint/frame_diff.h"

namespace baize {
namespace {

// Damage this close together is cheaper to repaint as one rectangle.
constexpr int kMergeDistance = 8;

// Room for a table and the lobby, whatever the size of the window.
std::size_t CacheBudget(const QRect& viewport) {
  constexpr std::size_t kFrames = 5;
  constexpr std::size_t kSpareBytes = 4 << 20;
  return kFrames * sizeof(QRgb) * viewport.width() * viewport.height() + kSpareBytes;
}

}  // namespace

QRect FitCanvas(const QRect& area) {
  const QSizeF exact = QSizeF(kCanvasSize.X, kCanvasSize.Y).scaled(area.size(), Qt::KeepAspectRatio);
  QSize size = exact.toSize();
  // Window sizes are rounded, which must not leave a hairline of a bar.
  if (area.width() - size.width() <= 2 && area.height() - size.height() <= 2) size = area.size();
  return {area.topLeft() + QPoint((area.width() - size.width()) / 2, (area.height() - size.height()) / 2), size};
}

void FramePainter::SetSurface(QSize size, const QRect& viewport) {
  viewport_ = viewport;
  frame_.clear();
  placements_.clear();
  damage_ = {QRect(QPoint(), size)};
}

void FramePainter::SetFrame(const DrawList& frame) {
  if (frame == frame_) return;
  const auto matches = MatchItems(frame_, frame);
  std::vector<Placement> placements;
  placements.reserve(frame.size());
  for (std::size_t i = 0; i < frame.size(); ++i) {
    if (matches[i]) {
      placements.push_back(std::exchange(placements_[*matches[i]], {}));
    } else {
      AddDamage(placements.emplace_back(frame[i], viewport_, cache_).Bounds());
    }
  }
  for (const Placement& gone : placements_) AddDamage(gone.Bounds());
  placements_ = std::move(placements);
  frame_ = frame;
  SpreadDamageOverIndivisibleItems();
  cache_.Trim(CacheBudget(viewport_));
}

void FramePainter::Repaint(QImage& surface) {
  if (damage_.empty()) return;
  QPainter painter(&surface);
  for (const QRect& area : damage_) PaintArea(painter, surface, area);
  damage_.clear();
}

void FramePainter::AddDamage(QRect area) {
  if (area.isEmpty()) return;
  const auto is_near = [&](const QRect& other) {
    return other.intersects(area.adjusted(-kMergeDistance, -kMergeDistance, kMergeDistance, kMergeDistance));
  };
  for (auto other = damage_.begin(); (other = std::ranges::find_if(damage_, is_near)) != damage_.end();) {
    if (other->contains(area)) return;
    area |= *other;
    damage_.erase(other);
  }
  damage_.push_back(area);
}

void FramePainter::SpreadDamageOverIndivisibleItems() {
  for (bool spread = true; spread;) {
    spread = false;
    for (const Placement& placement : placements_) {
      if (!placement.IsIndivisible()) continue;
      const QRect& bounds = placement.Bounds();
      const auto cuts = [&](const QRect& area) { return area.intersects(bounds) && !area.contains(bounds); };
      if (std::ranges::none_of(damage_, cuts)) continue;
      AddDamage(bounds);
      spread = true;
    }
  }
}

void FramePainter::PaintArea(QPainter& painter, QImage& surface, const QRect& area) const {
  const auto cover =
      std::find_if(placements_.rbegin(), placements_.rend(), [&](const Placement& item) { return item.Hides(area); });
  const bool covered = cover != placements_.rend();
  if (!covered) {
    painter.setOpacity(1);
    painter.fillRect(area, Qt::black);
  }
  for (auto item = covered ? cover.base() - 1 : placements_.begin(); item != placements_.end(); ++item) {
    if (item->Bounds().intersects(area)) item->Paint(painter, surface, area);
  }
}

}  // namespace baize
