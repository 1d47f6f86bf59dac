/*
 * Carries out the engine's display requests on one window. The engine speaks in pixels and Qt in
 * units scaled by the screen's ratio, so sizes and positions are converted on the way in and out.
 * SetResolution records in windowed_size_ whether the window is free to move, and MoveWindow
 * relies on that.
 */
#include "platform/window/qt_display.h"

#include <QClipboard>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

#include "platform/os/screen_saver.h"
#include "platform/window/window_icon.h"

namespace baize {
namespace {

// A display's corner is at the same place in Qt's units and in pixels; only distances from it are scaled.
QPoint ScaledFromCorner(const QScreen& screen, QPoint point, double factor) {
  // With the corner at (1920, 0) and a factor of 2, the point (1920, 40) becomes (1920, 80).
  // Scaling the whole point would put it at x 3840, away from its screen.
  const QPoint corner = screen.geometry().topLeft();
  return corner + (point - corner) * factor;
}

}  // namespace

QtDisplay::QtDisplay(RasterCache& rasters, FrameLoop& loop) : window_(rasters), loop_(loop) {
  window_.setTitle("Baize");
  window_.setIcon(WindowIcon());
}

DisplayInfo QtDisplay::Display() const {
  const QScreen& screen = *window_.screen();
  const double scale = screen.devicePixelRatio();
  const QSize whole = screen.size() * scale;
  const QRect work(ScaledFromCorner(screen, screen.availableGeometry().topLeft(), scale),
                   screen.availableSize() * scale);
  return {whole.width(), whole.height(), work.x(), work.y(), work.width(), work.height()};
}

void QtDisplay::SetResolution(int width, int height, WindowMode mode) {
  const QScreen& screen = *window_.screen();
  if (mode == WindowMode::FullScreen) {
    // An invalid size makes MoveWindow do nothing while the screen is filled.
    windowed_size_ = {};
    window_.LimitPicture({width, height});
    // Where there is no window manager, this is all the full screen there is.
    if (!window_.isVisible()) window_.setGeometry(screen.geometry());
    window_.showFullScreen();
    return;
  }
  // At a ratio of 2, a request for 1280x720 pixels is a window of 640x360 units.
  windowed_size_ = QSize(width, height) / screen.devicePixelRatio();
  window_.LimitPicture({});
  window_.setWindowStates(Qt::WindowNoState);
  QRect place(QPoint(), windowed_size_);
  // Centred in the area left free by panels and taskbars, not in the whole screen.
  place.moveCenter(screen.availableGeometry().center());
  window_.setGeometry(place);
  window_.setVisible(true);
}

void QtDisplay::MoveWindow(int x, int y) {
  if (!windowed_size_.isValid()) return;
  const QScreen& screen = *window_.screen();
  // The reverse of the scaling in Display. The size asked for is used, because the window's
  // present size may not have caught up with it.
  window_.setGeometry({ScaledFromCorner(screen, {x, y}, 1 / screen.devicePixelRatio()), windowed_size_});
}

void QtDisplay::KeepScreenAwake() { InhibitScreenSaver(); }

void QtDisplay::SetCursor(Cursor cursor) {
  // The exchange stores the new cursor and yields the old one, so Qt is called only on a change.
  if (std::exchange(cursor_, cursor) == cursor) return;
  window_.setCursor(cursor == Cursor::Hand   ? Qt::PointingHandCursor
                    : cursor == Cursor::Beam ? Qt::IBeamCursor
                                             : Qt::ArrowCursor);
}

std::string QtDisplay::ClipboardText() const { return QGuiApplication::clipboard()->text().toStdString(); }

void QtDisplay::SetClipboardText(std::string_view text) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(std::string(text)));
}

}  // namespace baize
