/*
 * Paints draw lists into an image in memory through a FramePainter, or hands out a QtPainter as
 * the painter port. Both factories ensure the Qt application before they build anything. A surface
 * keeps one image throughout, so a Present repaints over what the last one left.
 */
#include "platform/paint/headless_painter.h"

#include "platform/paint/frame_painter.h"
#include "platform/paint/qt_painter.h"
#include "platform/qt_application.h"

namespace baize {
namespace {

class ImageSurface : public HeadlessSurface {
 public:
  ImageSurface(int width, int height) : image_(width, height, QImage::Format_RGB32) {
    painter_.SetSurface(image_.size(), FitCanvas(image_.rect()));
  }

  std::int64_t Present(const DrawList& frame) override {
    painter_.SetFrame(frame);
    const std::int64_t pixels = painter_.DamagedPixels();
    painter_.Repaint(image_);
    painter_.LookAhead();
    return pixels;
  }

  std::span<const std::uint32_t> Pixels() const override {
    // Rows of four-byte pixels need no padding, so the span holds exactly width times height
    // pixels.
    return {reinterpret_cast<const QRgb*>(image_.constBits()), image_.sizeInBytes() / sizeof(QRgb)};
  }

  std::int64_t Rasterised() const override { return rasters_.Rasterised(); }
  std::size_t CachedBytes() const override { return rasters_.Bytes(); }

 private:
  // The cache and then the painter are each built on the member before, so this order has to stay.
  Typesetter typesetter_;
  RasterCache rasters_{typesetter_};
  FramePainter painter_{rasters_};
  QImage image_;
};

}  // namespace

std::unique_ptr<PainterPort> MakeHeadlessPainter() {
  EnsureQtApplication();
  return std::make_unique<QtPainter>();
}

std::unique_ptr<HeadlessSurface> MakeHeadlessSurface(int width, int height) {
  EnsureQtApplication();
  return std::make_unique<ImageSurface>(width, height);
}

}  // namespace baize
