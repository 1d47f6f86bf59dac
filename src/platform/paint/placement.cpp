#include "platform/paint/placement.h"

#include <algorithm>
#include <cmath>

#include "platform/paint/resample.h"

namespace baize {
namespace {

constexpr float kTolerance = 1e-3f;
// Shown smaller than this, a raster would lose thin lines between the samples, and its half takes over.
constexpr float kLeastShownShare = 0.6f;
constexpr int kMostHalvings = 4;
// Keeps whatever is far off the surface within the range of an int.
constexpr float kFarthest = 1e6f;
constexpr float kThickestLine = 4;

int Byte(float channel) { return qRound(std::clamp(channel, 0.0f, 1.0f) * 255); }
QRgb TintOf(const DrawItem& item) { return qRgb(Byte(item.Tint.R), Byte(item.Tint.G), Byte(item.Tint.B)); }

QRgb VeilOf(const DrawItem& item) {
  const Color& veil = item.Veil;
  return Byte(veil.A) == 0 ? 0 : qRgba(Byte(veil.R), Byte(veil.G), Byte(veil.B), Byte(veil.A));
}

int Pixel(float coordinate) {
  return static_cast<int>(std::floor(std::clamp(coordinate, -kFarthest, kFarthest) + 0.5f));
}

// Rounds up, so that pictures that touch on the canvas leave no gap on the surface.
float WholePixels(float length) { return std::clamp(std::ceil(length - 0.02f), 1.0f, kFarthest); }

QRect Snapped(const Rect& rect) {
  return {QPoint(Pixel(rect.X), Pixel(rect.Y)), QPoint(Pixel(rect.Max().X) - 1, Pixel(rect.Max().Y) - 1)};
}

// Gives lines of one thickness the same number of pixels wherever they lie, and at least one.
Rect EvenedOut(const Rect& rect) {
  const auto even = [](float length) { return length < kThickestLine ? std::max(1.0f, std::round(length)) : length; };
  return Rect::Around(rect.Center(), {even(rect.Width), even(rect.Height)});
}

bool IsUpright(const Affine& map) { return std::abs(map.AxisX.Y) + std::abs(map.AxisY.X) < kTolerance / 10; }

bool IsAtScale(const Affine& map, Vec2 scale) {
  return IsUpright(map) && std::abs(map.AxisX.X / scale.X - 1) + std::abs(map.AxisY.Y / scale.Y - 1) < kTolerance;
}

int HalvingsFor(Vec2 shown_scale, Vec2 raster_scale) {
  float share = std::max(shown_scale.X / raster_scale.X, shown_scale.Y / raster_scale.Y);
  int halvings = 0;
  for (; share < kLeastShownShare && halvings < kMostHalvings; share *= 2) ++halvings;
  return halvings;
}

bool ShowsAnything(const DrawItem& item) {
  const Affine& map = item.Transform;
  const Vec2 sum = map.AxisX + map.AxisY + map.Origin + item.Size + item.RasterScale;
  return std::isfinite(sum.X + sum.Y + item.Tint.A) && !map.IsFlat() && Byte(item.Tint.A) > 0 &&
         (item.Text || (item.Size.X > 0 && item.Size.Y > 0));
}

}  // namespace

Placement::Placement(const DrawItem& item, const QRect& viewport, RasterCache& cache) {
  if (!ShowsAnything(item)) return;
  const Vec2 scale{viewport.width() / kCanvasSize.X, viewport.height() / kCanvasSize.Y};
  const Affine canvas =
      Affine::FromPose({static_cast<float>(viewport.x()), static_cast<float>(viewport.y())}, 0, scale);
  const QRect clip = item.Clip ? Snapped(canvas.MapBounds(*item.Clip)) : viewport;
  if (clip.isEmpty()) return;

  opacity_ = Byte(item.Tint.A) / 255.0f;
  if (item.Text || item.Picture) {
    PlaceRaster(item, canvas * item.Transform, scale, cache);
  } else {
    PlaceRectangle(item, canvas * item.Transform);
  }
  bounds_ = bounds_.isEmpty() ? QRect() : bounds_ & clip & viewport;
  opaque_ = !resampled_ && opacity_ == 1 && (!raster_ || raster_->Opaque);
}

void Placement::PlaceRectangle(const DrawItem& item, const Affine& to_surface) {
  color_ = TintedPixel(qRgb(255, 255, 255), TintOf(item), VeilOf(item));
  if (IsUpright(to_surface)) {
    bounds_ = Snapped(EvenedOut(to_surface.MapBounds({0, 0, item.Size.X, item.Size.Y})));
  } else {
    Resample(to_surface * Affine::FromPose({}, 0, item.Size), QRectF(0, 0, 1, 1));
  }
}

void Placement::PlaceRaster(const DrawItem& item, const Affine& to_surface, Vec2 surface_scale, RasterCache& cache) {
  const Vec2 scale = Vec2{std::abs(item.RasterScale.X), std::abs(item.RasterScale.Y)} * surface_scale;
  if (scale.X < kTolerance || scale.Y < kTolerance) return;
  const Vec2 pixels = item.Text ? scale : Vec2{WholePixels(item.Size.X * scale.X), WholePixels(item.Size.Y * scale.Y)};
  raster_ = cache.Get(item, {pixels, HalvingsFor(to_surface.Scale(), scale), TintOf(item), VeilOf(item)});
  if (raster_->Image.isNull()) return;

  if (IsAtScale(to_surface, scale)) {
    corner_ = QPoint(Pixel(to_surface.Origin.X), Pixel(to_surface.Origin.Y)) - raster_->Origin.toPoint();
    bounds_ = raster_->Inner().translated(corner_);
    return;
  }
  const Vec2 units = (item.Text ? Vec2{1, 1} : item.Size) * static_cast<float>(1 / raster_->Density);
  const Vec2 units_per_pixel{units.X / pixels.X, units.Y / pixels.Y};
  const Vec2 origin{static_cast<float>(raster_->Origin.x()), static_cast<float>(raster_->Origin.y())};
  Resample(to_surface * Affine::FromPose(origin * units_per_pixel * -1, 0, units_per_pixel), raster_->Image.rect());
}

void Placement::Resample(const Affine& to_surface, const QRectF& shape) {
  resampled_ = true;
  const auto& [x, y, origin] = to_surface;
  transform_ = QTransform(x.X, x.Y, y.X, y.Y, origin.X, origin.Y);
  const QRectF reach(-kFarthest, -kFarthest, 2 * kFarthest, 2 * kFarthest);
  bounds_ = (transform_.mapRect(shape) & reach).toAlignedRect();
}

void Placement::Paint(QPainter& painter, QImage& surface, const QRect& area) const {
  painter.setOpacity(opacity_);
  const QRect part = bounds_ & area;
  if (resampled_ && raster_ && CanResampleOnto(surface)) {
    ResampleOnto(surface, part, raster_->Image, transform_, opacity_);
  } else if (resampled_) {
    PaintTransformed(painter, part);
  } else if (raster_) {
    painter.drawImage(part.topLeft(), raster_->Image, part.translated(-corner_));
  } else {
    painter.fillRect(part, QColor(color_));
  }
}

void Placement::PaintTransformed(QPainter& painter, const QRect& part) const {
  painter.setClipRect(part);
  painter.setTransform(transform_);
  // A raster's clear margin smooths its edges at no cost.
  const QPainter::RenderHint smoothing = raster_ ? QPainter::SmoothPixmapTransform : QPainter::Antialiasing;
  painter.setRenderHint(smoothing);
  if (raster_) {
    painter.drawImage(QPointF(), raster_->Image);
  } else {
    painter.fillRect(QRectF(0, 0, 1, 1), QColor(color_));
  }
  painter.setRenderHint(smoothing, false);
  painter.resetTransform();
  painter.setClipping(false);
}

}  // namespace baize
