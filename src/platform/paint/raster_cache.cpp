/*
 * Looks up rasters by source and style, and makes a missing one from a simpler variant. Make calls
 * back into Get for that variant, so a tinted raster with two halvings asks for the plain one,
 * which asks for one halving, then none, and only the last is rasterised. The list holds the
 * entries in order of use, and the index points into it.
 */
#include "platform/paint/raster_cache.h"

#include <QHashFunctions>

namespace baize {
namespace {

// Roughly what an entry costs apart from its pixels.
constexpr std::size_t kEntryBytes = 512;

std::size_t BytesOf(const Raster& raster) { return static_cast<std::size_t>(raster.Image.sizeInBytes()) + kEntryBytes; }

}  // namespace

// Text, halvings and the rest of the font are left out. Keys that differ only there collide, and
// the full comparison separates them.
std::size_t RasterCache::KeyHash::operator()(const Key& key) const {
  const RasterStyle& style = key.Style;
  return qHashMulti(0, key.Source, key.Type.Size, style.Pixels.X, style.Pixels.Y, style.Tint, style.Veil);
}

std::shared_ptr<const Raster> RasterCache::Get(const DrawItem& item, const RasterStyle& style) {
  const Key key = item.Text
                      ? Key{std::hash<std::string>{}(item.Text->Content), item.Text->Content, item.Text->Type, style}
                      : Key{.Source = item.Picture.Fingerprint(), .Style = style};
  if (const auto known = index_.find(key); known != index_.end()) {
    // Splicing moves the entry to the recently used end and leaves the index's iterator valid.
    entries_.splice(entries_.end(), entries_, known->second);
    return known->second->Pixels;
  }
  // Make runs before the entry is added, so its sources come earlier in the list. Holding the
  // pointer here also keeps Trim from dropping the new raster.
  std::shared_ptr<const Raster> made = entries_.emplace_back(Make(item, key)).Pixels;
  index_.emplace(key, std::prev(entries_.end()));
  bytes_ += BytesOf(*made);
  Trim();
  return made;
}

void RasterCache::Trim() {
  if (bytes_ <= budget_) return;
  // A little room is left, or each small raster that follows would set off the search again.
  const std::size_t goal = budget_ - budget_ / 50;
  for (auto entry = entries_.begin(); entry != entries_.end() && bytes_ > goal;) {
    // A count above 1 means that a placement, a caller or a derived entry's Source still holds the
    // raster. Dropping it would free no memory.
    if (entry->Pixels.use_count() > 1) {
      ++entry;
      continue;
    }
    bytes_ -= BytesOf(*entry->Pixels);
    // The name lives in the entry, so the index has to let go before the list does.
    index_.erase(entry->Name);
    entry = entries_.erase(entry);
  }
}

RasterCache::Entry RasterCache::Make(const DrawItem& item, const Key& key) {
  const RasterStyle& style = key.Style;
  if (style.Tint != RasterStyle::kNoTint || style.Veil != 0) {
    const auto plain = Get(item, {style.Pixels, style.Halvings});
    // A text is so quickly made again that its white original may go.
    return {key, std::make_shared<Raster>(Tinted(*plain, style.Tint, style.Veil)), item.Text ? nullptr : plain};
  }
  if (style.Halvings > 0) {
    const auto larger = Get(item, {style.Pixels, style.Halvings - 1});
    return {key, std::make_shared<Raster>(Halved(*larger)), larger};
  }
  return {key, std::make_shared<Raster>(Rasterise(item, style.Pixels))};
}

Raster RasterCache::Rasterise(const DrawItem& item, Vec2 pixels) {
  ++rasterised_;
  if (!item.Text) return RasteriseSprite(item.Picture, QSize(qRound(pixels.X), qRound(pixels.Y)));
  return texts_.Rasterise(*item.Text, pixels);
}

}  // namespace baize
