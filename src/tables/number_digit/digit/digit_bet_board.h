// The digit table's board: ten keys, and eight chips that show by their picture which one is chosen.
#pragma once

#include <array>

#include "tables/common/bet_board.h"
#include "tables/number_digit/digit/digit_bet_key.h"

namespace baize {

class DigitBetBoard final : public BetBoard {
 public:
  // A chip's kind is the index of the value in its name.
  static constexpr auto kChipValues = kUsualChips;
  using ChipSprites = std::array<Sprite, kChipValues.size()>;

  ChipSprites SelectedChipSprites;
  ChipSprites NormalChipSprites;
  Sprite KeySprite;
  Sprite KeyHighlightSprite;
  Ref<Node> DefaultChip;
  Ref<Node> SelectedChip;

  Event<DigitBetKey&> KeyClicked;

  void RegisterKeys(const DigitKeys& keys);
  // Null for anything but a registered digit.
  DigitBetKey* GetKey(std::string_view digit) const { return static_cast<DigitBetKey*>(FindTarget(digit)); }
  const auto& Keys() const { return Targets(); }
  DigitKeys AllKeys() const;
  void RefreshKey(std::string_view digit) { RefreshTarget(digit); }

  void SelectChip(Node* chip);
  void SetChipSprite(const Node& chip, bool selected) const;

  void RaiseKeyClicked(DigitBetKey& key) const { KeyClicked.Raise(key); }
  void RaisePressed(BetTarget& target) override { RaiseKeyClicked(static_cast<DigitBetKey&>(target)); }
};

}  // namespace baize
