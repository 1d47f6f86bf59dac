/*
 * Fits a newest-first history into a row of images that runs from oldest to newest. Awake collects
 * one image for each slot that can have one; ShowHand and DescribeShownCards then work on Images
 * alone, where an enabled image means a shown card.
 */
#include "tables/roulette_card/card/card_hand_view.h"

#include "engine/core/strings.h"
#include "engine/scene/search.h"
#include "tables/common/bet_board.h"
#include "tables/roulette_card/card/card_game_view.h"
#include "tables/roulette_card/card/card_sprite_library.h"

namespace baize {
namespace {

Image* ImageFor(Node& slot, const CardFace* face_template) {
  // A slot's own image is used as it is. With neither an own image nor a template the result is
  // null, and Awake leaves the slot out of Images.
  if (Image* own = slot.Get<Image>(); own || !face_template) return own;
  Node& copy = face_template->GetNode().CloneInto(slot);
  copy.Stretch();
  const Ref<Image>& image = copy.Get<CardFace>()->Image;
  return image ? image.Get() : copy.Get<Image>();
}

Sprite PictureOf(const HistoryEntry& entry) {
  return entry.Outcome ? CardSpriteLibrary::GetHandSprite(entry.Outcome->Value, entry.Outcome->Suit) : Sprite();
}

}  // namespace

void CardHandView::Awake() {
  const CardGameView* view = FindComponent<CardGameView>();
  for (const Ref<Node>& slot : Slots) {
    Image* image = slot ? ImageFor(*slot, view ? view->CardFaceTemplate.Get() : nullptr) : nullptr;
    if (image) Images.emplace_back(image);
  }
  ShowHand({});
}

void CardHandView::ShowHand(const std::vector<HistoryEntry>& history) {
  // With 8 images and 3 entries the ages run from 7 down to 0, so the first five images are blank
  // and the last three show entries 2, 1 and 0.
  std::size_t age = Images.size();
  for (const Ref<Image>& image : Images) {
    --age;
    image->Picture = age < history.size() ? PictureOf(history[age]) : Sprite();
    image->SetEnabled(static_cast<bool>(image->Picture));
  }
  if (NewestFrame) NewestFrame->SetActive(!Images.empty() && Images.back()->IsEnabled());
}

std::string CardHandView::DescribeShownCards() const {
  std::vector<std::string> names;
  for (const Ref<Image>& image : Images) names.push_back(image->IsEnabled() ? image->Picture.Name() : "");
  return Join(names, std::string(1, BetBoard::kKeySeparator));
}

}  // namespace baize
