// Makes each raster once and keeps it. Beyond its budget it drops those unused for longest, but none still shown.
#pragma once

#include <QRgb>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/paint/draw_list.h"
#include "platform/paint/raster.h"
#include "platform/paint/text_rasteriser.h"

namespace baize {

// Which raster of a sprite or a text is wanted.
struct RasterStyle {
  static constexpr QRgb kNoTint = 0xFFFFFFFF;

  // A sprite's size in pixels, or a text's pixels per canvas unit.
  Vec2 Pixels;
  int Halvings = 0;
  QRgb Tint = kNoTint;
  QRgb Veil = 0;

  bool operator==(const RasterStyle&) const = default;
};

class RasterCache {
 public:
  explicit RasterCache(Typesetter& typesetter) : texts_(typesetter) {}

  std::shared_ptr<const Raster> Get(const DrawItem& item, const RasterStyle& style);
  void SetBudget(std::size_t bytes) { budget_ = bytes; }
  // It also does so by itself, whenever it has made a raster.
  void Trim();

  std::size_t Bytes() const { return bytes_; }
  // How many sprites and texts have been drawn from their outlines.
  std::int64_t Rasterised() const { return rasterised_; }

 private:
  struct Key {
    // A sprite's fingerprint, or the hash of the text.
    std::uint64_t Source = 0;
    std::string Text;
    Font Type;
    RasterStyle Style;

    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  struct Entry {
    Key Name;
    std::shared_ptr<const Raster> Pixels;
    // What it was derived from, which has to stay as long as the next variant may be asked for.
    std::shared_ptr<const Raster> Source;
  };

  Entry Make(const DrawItem& item, const Key& key);
  Raster Rasterise(const DrawItem& item, Vec2 pixels);

  TextRasteriser texts_;
  // The most recently used comes last.
  std::list<Entry> entries_;
  std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
  std::size_t bytes_ = 0;
  std::size_t budget_ = 0;
  std::int64_t rasterised_ = 0;
};

}  // namespace baize
