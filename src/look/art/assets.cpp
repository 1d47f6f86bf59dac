/*
 * Serves sprites made from a table of SVG documents that is compiled in. All of them are built
 * together at the first request, and later ones only look up the name.
 */
#include "look/art/assets.h"

#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/strings.h"

namespace baize {
namespace {

struct Asset {
  std::string_view Name;
  std::string_view Document;
};

constexpr Asset kAssets[] = {
#include "embedded_assets.inc"
};

Vec2 SizeOf(const Asset& asset) {
  constexpr std::string_view kViewBox = "viewBox=\"0 0 ";
  // A document that has viewBox="0 0 24 32" gives {24, 32}. A missing side or one that is not a
  // number throws as well, through at() and value().
  const std::size_t at = asset.Document.find(kViewBox);
  if (at == std::string_view::npos) throw std::logic_error(std::string(asset.Name) + " has no view box at the origin");
  const std::size_t start = at + kViewBox.size();
  const auto sides = Split(asset.Document.substr(start, asset.Document.find('"', start) - start), ' ');
  return {static_cast<float>(ParseDouble(sides.at(0)).value()), static_cast<float>(ParseDouble(sides.at(1)).value())};
}

std::map<std::string_view, Sprite> MakeSprites() {
  std::map<std::string_view, Sprite> sprites;
  for (const Asset& asset : kAssets) {
    // The keys are views of the names in kAssets, which last as long as the program.
    sprites[asset.Name] = Sprite(std::string(asset.Name), SizeOf(asset), std::string(asset.Document));
  }
  return sprites;
}

}  // namespace

const Sprite& AssetSprite(std::string_view name) {
  // Built once, on the first call, and never changed afterwards, so the references handed out stay
  // valid.
  static const std::map<std::string_view, Sprite> kSprites = MakeSprites();
  const auto found = kSprites.find(name);
  if (found == kSprites.end()) throw std::invalid_argument("There is no asset named " + std::string(name));
  return found->second;
}

std::vector<std::string_view> AssetNames() {
  std::vector<std::string_view> names;
  // In the order of the table, not sorted like the map, and without building the sprites.
  for (const Asset& asset : kAssets) names.push_back(asset.Name);
  return names;
}

}  // namespace baize
