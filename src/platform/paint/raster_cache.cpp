#include "platform/paint/raster_cache.h"

#include <QHashFunctions>

namespace baize {
namespace {

// Roughly what an entry costs apart from its pixels.
constexpr std::size_t kEntryBytes = 512;

std::size_t BytesOf(const Raster& raster) { return static_cast<std::size_t>(raster.Image.sizeInBytes()) + kEntryBytes; }

}  // namespace

std::size_t RasterCache::KeyHash::operator()(const Key& key) const {
  const RasterStyle& style = key.Style;
  return qHashMulti(0, key.Source, key.Type.Size, style.Pixels.X, style.Pixels.Y, style.Tint, style.Veil);
}

std::shared_ptr<const Raster> RasterCache::Get(const DrawItem& item, const RasterStyle& style, Need need) {
  const Key key = item.Text
                      ? Key{std::hash<std::string>{}(item.Text->Content), item.Text->Content, item.Text->Type, style}
                      : Key{.Source = item.Picture.Fingerprint(), .Style = style};
  if (const auto known = index_.find(key); known != index_.end()) {
    if (need == Need::Now) entries_.splice(entries_.end(), entries_, known->second);
    return known->second->Pixels;
  }
  Entry made = Make(item, key, need);
  const auto entry = entries_.insert(need == Need::Now ? entries_.end() : entries_.begin(), std::move(made));
  index_.emplace(key, entry);
  bytes_ += BytesOf(*entry->Pixels);
  return entry->Pixels;
}

void RasterCache::Trim(std::size_t budget_bytes) {
  for (auto entry = entries_.begin(); entry != entries_.end() && bytes_ > budget_bytes;) {
    if (entry->Pixels.use_count() > 1) {
      ++entry;
      continue;
    }
    bytes_ -= BytesOf(*entry->Pixels);
    index_.erase(entry->Name);
    entry = entries_.erase(entry);
  }
}

RasterCache::Entry RasterCache::Make(const DrawItem& item, const Key& key, Need need) {
  const RasterStyle& style = key.Style;
  if (style.Tint != RasterStyle::kNoTint || style.Veil != 0) {
    const auto plain = Get(item, {style.Pixels, style.Halvings}, need);
    return {key, std::make_shared<Raster>(Tinted(*plain, style.Tint, style.Veil)), plain};
  }
  if (style.Halvings > 0) {
    const auto larger = Get(item, {style.Pixels, style.Halvings - 1}, need);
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
