/*
 * Finds card pictures by folder, suit and rank, drawing each one at its first request and keeping
 * it in a cache. The hand and dealer getters differ only in the folder they pass to LoadSprite,
 * which picks the style of drawing in DrawCard.
 */
#include "tables/roulette_card/card/card_sprite_library.h"

#include <fmt/format.h>

#include "engine/core/strings.h"
#include "engine/engine.h"
#include "tables/roulette_card/card/card_identity.h"

namespace baize {
namespace {

struct CardSprites {
  std::map<std::string, Sprite> ByPath;
};

Sprite DrawCard(std::string_view folder, std::string_view rank, Suit suit) {
  const int number = ParseInt(rank).value_or(0);
  // Text that does not read back the same, such as "07", is refused, so a card has just one
  // spelling of its rank.
  if (number < 1 || number > kRankCount || std::to_string(number) != rank) return {};
  if (folder == CardSpriteLibrary::kHandFolder) return IndexCardSprite(number, suit);
  return folder == CardSpriteLibrary::kDealerFolder ? CardFaceSprite(number, suit) : Sprite();
}

}  // namespace

std::optional<std::string_view> CardSpriteLibrary::SuitFolder(std::string_view suit) {
  const std::optional<Suit> known = SuitOfCode(suit);
  if (!known) return std::nullopt;
  return SuitName(*known);
}

Sprite CardSpriteLibrary::LoadSprite(std::string_view folder, std::string_view rank, std::string_view suit) {
  const auto suit_folder = SuitFolder(suit);
  // Returns before the cache is touched, so an unknown suit or an empty rank adds no entry.
  if (!suit_folder || rank.empty()) return {};

  // A new path starts with an empty sprite, which stays if DrawCard has no picture. Later calls
  // find the entry and return it without drawing again.
  const auto [entry, is_new] = Cache().try_emplace(fmt::format("{}/{}/{}", folder, *suit_folder, rank));
  if (const Sprite card = is_new ? DrawCard(folder, rank, *SuitOfCode(suit)) : Sprite()) {
    // Copies the drawing under its card code, so rank "12" and suit "H" give a picture named
    // "12-H".
    entry->second = {fmt::format("{}{}{}", rank, kCardCodeSeparator, suit), card.Size(), card.Svg(), card.Bleed()};
  }
  return entry->second;
}

Sprite CardSpriteLibrary::GetHandSprite(std::string_view rank, std::string_view suit) {
  return LoadSprite(kHandFolder, rank, suit);
}

Sprite CardSpriteLibrary::GetDealerSprite(std::string_view rank, std::string_view suit) {
  return LoadSprite(kDealerFolder, rank, suit);
}

Sprite CardSpriteLibrary::GetDealerSpriteForCode(std::string_view code) {
  const auto parts = Split(code, kCardCodeSeparator);
  // "12-H" splits into rank "12" and suit "H"; a code that does not have exactly two parts gets no
  // picture.
  return parts.size() == 2 ? GetDealerSprite(parts[0], parts[1]) : Sprite();
}

std::map<std::string, Sprite>& CardSpriteLibrary::Cache() { return AppState<CardSprites>().ByPath; }

}  // namespace baize
