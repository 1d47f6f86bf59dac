#include "platform/paint/frame_painter.h"

#include <QDeadlineTimer>
#include <algorithm>
#include <chrono>

#include "platform/paint/compositor.h"
#include "platform/paint/frame_diff.h"
#include "platform/paint/overlap.h"

namespace baize {
namespace {

// Damage this close together is cheaper to repaint as one rectangle.
constexpr int kMergeDistance = 8;

// A frame that changes more of the canvas than this is part of a motion, which nothing is to hold up.
constexpr double kCalmShare = 0.05;
constexpr std::chrono::milliseconds kLookAheadTime(2);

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
  cache_.SetBudget(CacheBudget(viewport_));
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
  changed_ = DamagedPixels();
  cache_.Trim();
}

std::int64_t FramePainter::DamagedPixels() const {
  std::int64_t pixels = 0;
  for (const QRect& area : damage_) pixels += area.width() * area.height();
  return pixels;
}

void FramePainter::Repaint(QImage& surface) {
  if (damage_.empty()) return;
  Compositor compositor(surface);
  for (const QRect& area : damage_) compositor.Paint(placements_, area);
  damage_.clear();
}

void FramePainter::LookAhead() {
  if (std::exchange(changed_, 0) > kCalmShare * viewport_.width() * viewport_.height()) return;
  const std::int64_t rasterised = cache_.Rasterised();
  const QDeadlineTimer deadline(kLookAheadTime, Qt::PreciseTimer);
  for (std::size_t i = 0; i < frame_.size(); ++i) {
    if (!frame_[i].ComingScale || placements_[i].IsPrepared()) continue;
    placements_[i].Prepare(frame_[i], viewport_, cache_);
    if (deadline.hasExpired()) break;
  }
  if (cache_.Rasterised() == rasterised) return;
  // What is shown counts as used last, so that the next visit's first frame finds it when the rest has had to go.
  for (const DrawItem& item : frame_) Placement(item, viewport_, cache_);
}

void FramePainter::AddDamage(QRect area) {
  if (area.isEmpty()) return;
  const auto is_near = [&](const QRect& other) {
    return Overlap(other, area.adjusted(-kMergeDistance, -kMergeDistance, kMergeDistance, kMergeDistance));
  };
  for (auto other = damage_.begin(); (other = std::ranges::find_if(damage_, is_near)) != damage_.end();) {
    if (other->contains(area)) return;
    area |= *other;
    damage_.erase(other);
  }
  damage_.push_back(area);
}

}  // namespace baize
