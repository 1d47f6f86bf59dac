// The window's own painter without a window, for programs that know nothing of Qt.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/ports/painter_port.h"

namespace baize {

std::unique_ptr<PainterPort> MakeHeadlessPainter();

// A picture in memory that is kept up to date exactly as the window is.
class HeadlessSurface {
 public:
  virtual ~HeadlessSurface() = default;

  // Returns the number of pixels that were repainted.
  virtual std::int64_t Present(const DrawList& frame) = 0;
  // 0xFFRRGGBB, row by row from the top.
  virtual std::span<const std::uint32_t> Pixels() const = 0;

  // How many sprites and texts have been rasterised so far, and the size of those that are kept.
  virtual std::int64_t Rasterised() const = 0;
  virtual std::size_t CachedBytes() const = 0;
};

std::unique_ptr<HeadlessSurface> MakeHeadlessSurface(int width, int height);

}  // namespace baize
