/*
 * Resolves a draw item to surface pixels, in one of three ways: a filled rectangle, a raster
 * copied pixel for pixel, or a raster read through a sampler. The constructor maps the item from
 * canvas to surface, chooses the way and cuts the bounds to clip and viewport. CoverageOf and
 * Paint then tell the ways apart by whether raster_ and sampler_ are set. An item with nothing to
 * show keeps empty bounds.
 */
#include "platform/paint/placement.h"

#include <algorithm>
#include <cmath>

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

// A veil whose alpha rounds to 0 becomes 0 whatever its colour, which the cache takes as no veil,
// so such items share the plain raster.
QRgb VeilOf(const DrawItem& item) {
  const Color& veil = item.Veil;
  return Byte(veil.A) == 0 ? 0 : qRgba(Byte(veil.R), Byte(veil.G), Byte(veil.B), Byte(veil.A));
}

int Pixel(float coordinate) {
  return static_cast<int>(std::floor(std::clamp(coordinate, -kFarthest, kFarthest) + 0.5f));
}

// Rounds up, so that pictures that touch on the canvas leave no gap on the surface.
float WholePixels(float length) { return std::clamp(std::ceil(length - 0.02f), 1.0f, kFarthest); }

// A QRect includes its last pixel, hence the - 1: an edge pair of 0.4 and 2.6 rounds to 0 and 3
// and covers pixels 0 to 2.
QRect Snapped(const Rect& rect) {
  return {QPoint(Pixel(rect.X), Pixel(rect.Y)), QPoint(Pixel(rect.Max().X) - 1, Pixel(rect.Max().Y) - 1)};
}

// Gives lines of one thickness the same number of pixels wherever they lie, and at least one.
Rect EvenedOut(const Rect& rect) {
  const auto even = [](float length) { return length < kThickestLine ? std::max(1.0f, std::round(length)) : length; };
  return Rect::Around(rect.Center(), {even(rect.Width), even(rect.Height)});
}

bool IsUpright(const Affine& map) { return std::abs(map.AxisX.Y) + std::abs(map.AxisY.X) < kTolerance / 10; }

// The scale is positive here, so a mirrored map fails this and goes through the sampler.
bool IsAtScale(const Affine& map, Vec2 scale) {
  return IsUpright(map) && std::abs(map.AxisX.X / scale.X - 1) + std::abs(map.AxisY.Y / scale.Y - 1) < kTolerance;
}

// The less shrunken axis decides. A share of 0.25 doubles to 0.5 and then to 1, which gives two
// halvings.
int HalvingsFor(Vec2 shown_scale, Vec2 raster_scale) {
  float share = std::max(shown_scale.X / raster_scale.X, shown_scale.Y / raster_scale.Y);
  int halvings = 0;
  for (; share < kLeastShownShare && halvings < kMostHalvings; share *= 2) ++halvings;
  return halvings;
}

// A wheel takes no more room turned than upright, though its square image does.
Rect BoundsOf(const Raster& raster, const Affine& map) {
  const Rect image{0, 0, static_cast<float>(raster.Image.width()), static_cast<float>(raster.Image.height())};
  // A circle maps to an ellipse, and these are its half-width and half-height for a radius of 1.
  const Vec2 stretch{std::hypot(map.AxisX.X, map.AxisY.X), std::hypot(map.AxisX.Y, map.AxisY.Y)};
  const float diameter = 2 * (raster.Cover.Radius() + Raster::kMargin);
  return map.MapBounds(image).Intersection(Rect::Around(map.MapPoint(image.Center()), stretch * diameter));
}

bool ShowsAnything(const DrawItem& item) {
  const Affine& map = item.Transform;
  // An infinity or NaN in any part survives the addition, so one test of the sum covers them all.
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
  const Affine to_surface = canvas * item.Transform;
  // A turned rectangle without a picture also becomes a raster, a white one that is tinted.
  if (item.Text || item.Picture || !IsUpright(to_surface)) {
    PlaceRaster(item, to_surface, scale, cache);
  } else {
    PlaceRectangle(item, to_surface);
  }
  // Intersecting swaps the corners of a QRect of negative size, which could make an empty one
  // visible, so that case is caught first.
  bounds_ = bounds_.isEmpty() ? QRect() : bounds_ & clip & viewport;
}

void Placement::PlaceRectangle(const DrawItem& item, const Affine& to_surface) {
  color_ = TintedPixel(qRgb(255, 255, 255), TintOf(item), VeilOf(item));
  bounds_ = Snapped(EvenedOut(to_surface.MapBounds({0, 0, item.Size.X, item.Size.Y})));
}

void Placement::PlaceRaster(const DrawItem& item, const Affine& to_surface, Vec2 surface_scale, RasterCache& cache) {
  // The raster's size follows RasterScale and not the transform, so an item that turns or shrinks
  // keeps its raster, apart from the halvings.
  const Vec2 scale = Vec2{std::abs(item.RasterScale.X), std::abs(item.RasterScale.Y)} * surface_scale;
  if (scale.X < kTolerance || scale.Y < kTolerance) return;
  const Vec2 pixels = item.Text ? scale : Vec2{WholePixels(item.Size.X * scale.X), WholePixels(item.Size.Y * scale.Y)};
  raster_ = cache.Get(item, {pixels, HalvingsFor(to_surface.Scale(), scale), TintOf(item), VeilOf(item)});
  if (raster_->Image.isNull()) return;

  if (IsAtScale(to_surface, scale)) {
    // With an origin at 10.3 and a raster origin of 1, the corner is 9 and the inner part, past
    // the margin, starts at 10.
    corner_ = QPoint(Pixel(to_surface.Origin.X), Pixel(to_surface.Origin.Y)) - raster_->Origin.toPoint();
    bounds_ = raster_->Inner().translated(corner_);
    return;
  }
  // Dividing by the density makes up for halving: a sprite 100 units wide, asked for at 200 pixels
  // and halved once, has 200 / 200 = 1 unit for each pixel left.
  const Vec2 units = (item.Text ? Vec2{1, 1} : item.Size) * static_cast<float>(1 / raster_->Density);
  const Vec2 units_per_pixel{units.X / pixels.X, units.Y / pixels.Y};
  const Vec2 origin{static_cast<float>(raster_->Origin.x()), static_cast<float>(raster_->Origin.y())};
  // The shift brings the raster's origin, margin and bleed included, onto the item's own.
  const Affine from_raster = to_surface * Affine::FromPose(origin * units_per_pixel * -1, 0, units_per_pixel);
  if (from_raster.IsFlat()) return;
  sampler_.emplace(from_raster);
  bounds_ = Snapped(BoundsOf(*raster_, from_raster));
}

Coverage Placement::CoverageOf(const QRect& area) const {
  const Coverage coverage =
      raster_ ? raster_->Cover.Of(sampler_ ? sampler_->SourceOf(area) : area.translated(-corner_)) : Coverage::Opaque;
  // What is opaque in the raster still lets the background through once the opacity is below 1.
  return coverage == Coverage::Opaque && opacity_ < 1 ? Coverage::Mixed : coverage;
}

void Placement::Paint(QPainter& painter, const QRect& area, QImage& scratch) const {
  if (painter.opacity() != opacity_) painter.setOpacity(opacity_);
  if (sampler_) {
    sampler_->Sample(raster_->Image, area, scratch);
    painter.drawImage(area.topLeft(), scratch, QRect(QPoint(), area.size()));
  } else if (raster_) {
    painter.drawImage(area.topLeft(), raster_->Image, area.translated(-corner_));
  } else {
    painter.fillRect(area, QColor(color_));
  }
}

// The item must have a coming scale, or value() throws. The item is a copy, so its scale can be
// replaced. The result is stored even when it is null, so IsPrepared also holds for an item that
// shows nothing.
void Placement::Prepare(DrawItem item, const QRect& viewport, RasterCache& cache) {
  item.RasterScale = item.ComingScale.value();
  coming_raster_ = Placement(item, viewport, cache).raster_;
}

}  // namespace baize
