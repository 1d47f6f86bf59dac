// Finds the picture of a card as the server names it. A picture's name is its card code.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/paint/sprite.h"

namespace baize {

// The paths are only keys to the built-in drawings: nothing that the server sends reaches the file system.
class CardSpriteLibrary {
 public:
  static constexpr std::string_view kHandFolder = "hand";
  static constexpr std::string_view kDealerFolder = "dealer";

  static std::optional<std::string_view> SuitFolder(std::string_view suit);

  // Each gives no picture for anything but one of the 52 cards.
  static Sprite LoadSprite(std::string_view folder, std::string_view rank, std::string_view suit);
  static Sprite GetHandSprite(std::string_view rank, std::string_view suit);
  static Sprite GetDealerSprite(std::string_view rank, std::string_view suit);
  static Sprite GetDealerSpriteForCode(std::string_view code);

  // By path. It also remembers the paths that have no picture.
  static std::map<std::string, Sprite>& Cache();
};

}  // namespace baize
