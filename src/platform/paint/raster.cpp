#include "platform/paint/raster.h"

#include <QPainter>
#include <QSemaphore>
#include <QSvgRenderer>
#include <QThreadPool>
#include <functional>

namespace baize {
namespace {

// Larger than anything on any display. It keeps an absurd size from exhausting the memory.
constexpr qint64 kMostPixels = 64'000'000;

// A clear raster for whatever lies in the rectangle, which is in pixels from the item's origin.
Raster Blank(const QRect& extent) {
  const QRect padded = extent.adjusted(-Raster::kMargin, -Raster::kMargin, Raster::kMargin, Raster::kMargin);
  if (extent.isEmpty() || qint64{padded.width()} * padded.height() > kMostPixels) return {};
  Raster raster{QImage(padded.size(), QImage::Format_ARGB32_Premultiplied), -padded.topLeft()};
  raster.Image.fill(Qt::transparent);
  return raster;
}

const QRgb* Row(const QImage& image, int y) { return reinterpret_cast<const QRgb*>(image.constScanLine(y)); }
QRgb* WritableRow(QImage& image, int y) { return reinterpret_cast<QRgb*>(image.scanLine(y)); }

// An image keeps the engine that painted on it, with buffers far larger than a glyph, so a stand-in takes the painter.
void PaintOn(Raster& raster, const std::function<void(QPainter&)>& paint) {
  QImage& image = raster.Image;
  if (image.isNull()) return;
  QImage stand_in(image.bits(), image.width(), image.height(), image.format());
  QPainter painter(&stand_in);
  paint(painter);
  raster.Cover = CoverageMap(image, raster.Inner());
}

// Qt 6.4 shares out every few dozen rows of a fill among the threads of its pool and waits for them, which takes many
// times as long as the fill, above all on a busy machine. It leaves that be when it is called from the pool.
void RunUndivided(const std::function<void()>& painting) {
  QThreadPool& pool = *QThreadPool::globalInstance();
  // Each thread would load the fonts for itself.
  pool.setMaxThreadCount(1);
  QSemaphore done;
  pool.start([&] {
    painting();
    done.release();
  });
  done.acquire();
}

void DrawSprite(const Sprite& sprite, const QRectF& view, const Raster& raster, QPainter& painter) {
  if (!sprite) return painter.fillRect(raster.Inner(), Qt::white);
  QSvgRenderer document(QByteArray::fromStdString(sprite.Svg()));
  if (!document.isValid()) qWarning("The picture \"%s\" is not valid SVG", sprite.Name().c_str());
  painter.setClipRect(raster.Inner());
  document.render(&painter, view.translated(raster.Origin));
}

// Works on two channels at a time, each with room to carry.
QRgb Mean(QRgb a, QRgb b, QRgb c, QRgb d) {
  constexpr QRgb kMask = 0x00FF00FF;
  constexpr QRgb kHalf = 0x00020002;
  const QRgb low = (a & kMask) + (b & kMask) + (c & kMask) + (d & kMask) + kHalf;
  const QRgb high = (a >> 8 & kMask) + (b >> 8 & kMask) + (c >> 8 & kMask) + (d >> 8 & kMask) + kHalf;
  return (low >> 2 & kMask) | (high >> 2 & kMask) << 8;
}

}  // namespace

Raster RasteriseSprite(const Sprite& sprite, QSize size) {
  const double bleed_x = sprite.Bleed() > 0 ? sprite.Bleed() * size.width() / sprite.Size().X : 0;
  const double bleed_y = sprite.Bleed() > 0 ? sprite.Bleed() * size.height() / sprite.Size().Y : 0;
  const QRectF view = QRectF(QPointF(), size).adjusted(-bleed_x, -bleed_y, bleed_x, bleed_y);
  Raster raster = Blank(view.toAlignedRect());
  RunUndivided([&] { PaintOn(raster, [&](QPainter& painter) { DrawSprite(sprite, view, raster, painter); }); });
  return raster;
}

Raster RasteriseOutline(const QPainterPath& outline) {
  Raster raster = Blank(outline.controlPointRect().toAlignedRect());
  PaintOn(raster, [&](QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(raster.Origin);
    painter.fillPath(outline, Qt::white);
  });
  return raster;
}

Raster Assembled(std::span<const RasterPart> parts) {
  const auto corner_of = [](const RasterPart& part) { return part.Place - part.Pixels->Origin.toPoint(); };
  QRect extent;
  for (const RasterPart& part : parts) extent |= part.Pixels->Inner().translated(corner_of(part));
  Raster whole = Blank(extent);
  PaintOn(whole, [&](QPainter& painter) {
    for (const RasterPart& part : parts) painter.drawImage(whole.Origin + corner_of(part), part.Pixels->Image);
  });
  return whole;
}

Raster Halved(const Raster& source) {
  if (source.Image.isNull()) return {};
  // An odd size reaches into the source's margin.
  const QRect inner = source.Inner();
  const QSize size((inner.width() + 1) / 2, (inner.height() + 1) / 2);
  Raster half = Blank(QRect(QPoint(), size));
  for (int y = 0; y < size.height(); ++y) {
    const QRgb* upper = Row(source.Image, inner.top() + 2 * y) + inner.left();
    const QRgb* lower = Row(source.Image, inner.top() + 2 * y + 1) + inner.left();
    QRgb* row = WritableRow(half.Image, Raster::kMargin + y) + Raster::kMargin;
    for (int x = 0; x < size.width(); ++x) {
      row[x] = Mean(upper[2 * x], upper[2 * x + 1], lower[2 * x], lower[2 * x + 1]);
    }
  }
  half.Origin += (source.Origin - inner.topLeft()) / 2;
  half.Density = source.Density / 2;
  half.Cover = CoverageMap(half.Image, half.Inner());
  return half;
}

QRgb TintedPixel(QRgb premultiplied, QRgb tint, QRgb veil) {
  constexpr unsigned kUnit = 255 * 255;
  const unsigned alpha = qAlpha(premultiplied);
  const unsigned cover = qAlpha(veil);
  const auto channel = [&](unsigned own, unsigned of_tint, unsigned of_veil) {
    return (own * of_tint * (255 - cover) + of_veil * cover * alpha + kUnit / 2) / kUnit;
  };
  return qRgba(channel(qRed(premultiplied), qRed(tint), qRed(veil)),
               channel(qGreen(premultiplied), qGreen(tint), qGreen(veil)),
               channel(qBlue(premultiplied), qBlue(tint), qBlue(veil)), alpha);
}

Raster Tinted(const Raster& source, QRgb tint, QRgb veil) {
  Raster tinted = source;
  // Most pixels repeat the one before.
  QRgb last = 0;
  QRgb last_tinted = 0;
  const int width = tinted.Image.width();
  for (int y = 0; y < tinted.Image.height(); ++y) {
    QRgb* row = WritableRow(tinted.Image, y);
    for (int x = 0; x < width; ++x) {
      if (row[x] != last) last_tinted = TintedPixel(last = row[x], tint, veil);
      row[x] = last_tinted;
    }
  }
  return tinted;
}

}  // namespace baize
