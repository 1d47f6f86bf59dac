// Reads an image that is turned or scaled, with bilinear filtering.
#pragma once

#include <QImage>
#include <QRect>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/geometry.h"

namespace baize {

// It counts in whole numbers from the surface's origin, so a pixel comes out the same whatever area it is painted with.
class Sampler {
 public:
  // The map leads from the image's pixels to the surface's, and is not flat.
  explicit Sampler(const Affine& to_surface);

  // The image's pixels that have a say in an area of the surface.
  QRect SourceOf(const QRect& area) const;
  // Writes the area into the top left corner of the target. The image's outermost pixels must be clear.
  void Sample(const QImage& image, const QRect& area, QImage& target) const;

 private:
  // In fixed point, with the centres of the image's pixels at the whole numbers.
  struct Position {
    std::int64_t X = 0;
    std::int64_t Y = 0;
  };

  Position At(int x, int y) const;
  // Each fills a run of a row of the area, which starts at the position and lies within the image.
  void SampleUpright(const QImage& image, Position at, std::span<QRgb> run, std::vector<QRgb>& mixed) const;
  void SampleTurned(const QImage& image, Position at, std::span<QRgb> run, std::ptrdiff_t to_next_area) const;

  Position origin_;
  Position rightwards_;
  Position downwards_;
};

}  // namespace baize
