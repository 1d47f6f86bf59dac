/*
 * Paints the engine's frames into a backing store and queues the window's input until it is taken.
 * Present first adapts the surface to the window's size, then hands over the frame, repaints what
 * the painter reports as damaged and flushes that region. The painter works in real pixels, while
 * the store's regions and the input use Qt's window units, so ToWindowUnits stands between the
 * two.
 */
#include "platform/window/canvas_window.h"

#include <QInputMethodQueryEvent>

#include "platform/window/input_translation.h"

namespace baize {

CanvasWindow::CanvasWindow(RasterCache& rasters) : painter_(rasters) {}

void CanvasWindow::Present(const DrawList& frame) {
  FollowSize();
  painter_.SetFrame(frame);
  QRegion changed;
  // Rounded outwards, so that a fractional scale cuts off no edge: at 1.5, pixels 1 to 4 become
  // 0.67 to 2.67, and units 0 to 3 are repainted.
  for (const QRect& area : painter_.Damage()) changed += ToWindowUnits(area).toAlignedRect();
  if (!changed.isEmpty()) Repaint(changed);
  // After an expose the whole window is flushed once from what the store still holds, even when
  // nothing was repainted.
  if (std::exchange(uncovered_, false)) changed = QRect(QPoint(), size());
  if (!changed.isEmpty()) store_.flush(changed);
  painter_.LookAhead();
}

bool CanvasWindow::event(QEvent* event) {
  if (event->type() == QEvent::Expose) uncovered_ = true;
  if (event->type() == QEvent::InputMethodQuery) {
    // Dead keys and input methods work only for a window that asks for them. What is typed may be a password.
    auto& query = static_cast<QInputMethodQueryEvent&>(*event);
    query.setValue(Qt::ImEnabled, true);
    query.setValue(Qt::ImHints, (Qt::ImhSensitiveData | Qt::ImhNoPredictiveText).toInt());
    return true;
  }
  if (const auto input = TranslateInput(*event, ToWindowUnits(Viewport()))) input_.push_back(*input);
  return QWindow::event(event);
}

QRect CanvasWindow::Viewport() const {
  const QSize whole = PixelSize();
  const QSize picture = picture_limit_.isValid() ? picture_limit_.boundedTo(whole) : whole;
  // A 1920x1200 window limited to 1280x720 leaves 640x480 over, so the picture starts at (320,
  // 240).
  const QSize bars = whole - picture;
  return FitCanvas({QPoint(bars.width() / 2, bars.height() / 2), picture});
}

QRectF CanvasWindow::ToWindowUnits(const QRect& pixels) const {
  return {QPointF(pixels.topLeft()) / devicePixelRatio(), QSizeF(pixels.size()) / devicePixelRatio()};
}

void CanvasWindow::FollowSize() {
  // The viewport is compared too, because LimitPicture can move it while the window keeps its
  // size.
  if (painted_size_ == PixelSize() && painted_viewport_ == Viewport()) return;
  painted_size_ = PixelSize();
  painted_viewport_ = Viewport();
  store_.resize(size());
  painter_.SetSurface(painted_size_, painted_viewport_);
}

void CanvasWindow::Repaint(const QRegion& region) {
  store_.beginPaint(region);
  if (auto* image = dynamic_cast<QImage*>(store_.paintDevice())) {
    // The same memory without the display's scale factor, so that the painter addresses real pixels.
    QImage pixels(image->bits(), image->width(), image->height(), image->bytesPerLine(), image->format());
    painter_.Repaint(pixels);
  }
  store_.endPaint();
}

}  // namespace baize
