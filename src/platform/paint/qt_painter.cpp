#include "platform/paint/qt_painter.h"

#include "platform/os/memory_use.h"
#include "platform/paint/frame_painter.h"

namespace baize {
namespace {

// For a PNG this only trades file size for time, and a capture should hold up the game as little as it can.
constexpr int kPngQuality = 80;

}  // namespace

// Rasters of all sizes come and go with every scene.
QtPainter::QtPainter() { KeepLargeBlocksOffTheHeap(); }

bool QtPainter::SavePng(const DrawList& frame, int width, int height, const std::filesystem::path& file) {
  QImage image(width, height, QImage::Format_RGB32);
  if (image.isNull()) return false;
  FramePainter painter(rasters_);
  painter.SetSurface(image.size(), FitCanvas(image.rect()));
  painter.SetFrame(frame);
  painter.Repaint(image);
  return image.save(QString::fromStdU16String(file.u16string()), "PNG", kPngQuality);
}

}  // namespace baize
