/*
 * Rasterises a line glyph by glyph and keeps the pixels of each glyph, so a later line with the
 * same glyphs at the same size and steps only has to be put together. The typesetter gives
 * outlines and places, and Assembled joins the parts.
 */
#include "platform/paint/text_rasteriser.h"

#include <QTransform>
#include <vector>

namespace baize {
namespace {

// A glyph lies within an eighth of a pixel of its true place, which no eye can tell.
constexpr int kStepBits = 2;
constexpr int kStepsPerPixel = 1 << kStepBits;
constexpr std::size_t kMostBytes = 1 << 20;

}  // namespace

Raster TextRasteriser::Rasterise(const TextRun& text, Vec2 scale) {
  // The cache is cleared only here, before a part points into it, since the parts hold addresses
  // of its entries until the line is assembled.
  if (bytes_ > kMostBytes) {
    glyphs_.clear();
    bytes_ = 0;
  }
  const Vec2 em = scale * text.Type.Size;
  std::vector<RasterPart> parts;
  for (const auto& [outline, place] : typesetter_.Set(text.Content, text.Type)) {
    const int x = qRound(place.x() * scale.X * kStepsPerPixel);
    const int y = qRound(place.y() * scale.Y * kStepsPerPixel);
    // A place of 10.3 pixels gives 41 steps, which is pixel 10 and step 1. A place of -0.25 gives
    // -1, which is pixel -1 and step 3.
    const Raster& glyph = GlyphRaster({outline, em.X, em.Y, x & (kStepsPerPixel - 1), y & (kStepsPerPixel - 1)});
    if (!glyph.Image.isNull()) parts.push_back({&glyph, {x >> kStepBits, y >> kStepBits}});
  }
  return Assembled(parts);
}

const Raster& TextRasteriser::GlyphRaster(const Key& key) {
  const auto [entry, is_new] = glyphs_.try_emplace(key);
  if (is_new) {
    const auto& [outline, width, height, x, y] = key;
    const QTransform to_pixels(width, 0, 0, height, 1.0 * x / kStepsPerPixel, 1.0 * y / kStepsPerPixel);
    entry->second = RasteriseOutline(to_pixels.map(*outline));
    bytes_ += sizeof(*entry) + static_cast<std::size_t>(entry->second.Image.sizeInBytes());
  }
  return entry->second;
}

}  // namespace baize
