// Puts a line of text together from the pixels of its glyphs, so that a hundred new numbers cost ten outlines.
#pragma once

#include <cstddef>
#include <map>
#include <tuple>

#include "engine/paint/draw_list.h"
#include "platform/paint/raster.h"
#include "platform/paint/typesetter.h"

namespace baize {

class TextRasteriser {
 public:
  explicit TextRasteriser(Typesetter& typesetter) : typesetter_(typesetter) {}

  // In white. The scale is in pixels per canvas unit.
  Raster Rasterise(const TextRun& text, Vec2 scale);

 private:
  // An outline, its pixels per em, and the steps by which it starts within a pixel.
  using Key = std::tuple<const QPainterPath*, float, float, int, int>;

  const Raster& GlyphRaster(const Key& key);

  Typesetter& typesetter_;
  std::map<Key, Raster> glyphs_;
  std::size_t bytes_ = 0;
};

}  // namespace baize
