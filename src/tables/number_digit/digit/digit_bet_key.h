// One of the digit table's ten keys. The number in its name says which.
#pragma once

#include <string_view>
#include <vector>

#include "engine/ui/text.h"
#include "tables/common/bet_target.h"

namespace baize {

// A key is named by this and its digit.
inline constexpr std::string_view kKeyNamePrefix = "Key";

class DigitBetKey final : public BetTarget {
 public:
  // The stake, and the plate that it lies on while there is one.
  Ref<Text> Label;
  Ref<Node> LabelPlate;
  Ref<Text> Numeral;
  // On the button's node.
  Ref<baize::Image> Image;
  bool Highlighted = false;

  void SetBoard(BetBoard& board);
  void SetAmount(float amount);
  void SetHighlighted(bool on);
  // A key at rest is lit exactly when it holds a stake.
  void RefreshHighlight() { SetHighlighted(Amount > 0); }
  Routine BlinkRoutine(float seconds);

  void Awake() override;
  void ShowStake(const ShownStake& stake) override { SetAmount(stake.Total); }

 private:
  void TintNumeral() const;
};

using DigitKeys = std::vector<Ref<DigitBetKey>>;

}  // namespace baize
