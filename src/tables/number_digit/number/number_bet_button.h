// One number of the number table. Its name, after the last underscore, says which.
#pragma once

#include <vector>

#include "engine/ui/text.h"
#include "tables/common/bet_target.h"

namespace baize {

class NumberBetButton final : public BetTarget {
 public:
  static constexpr Color PendingColor{0.93f, 0.13f, 0.55f};
  static constexpr Color ConfirmedColor{0, 0.03f, 0.83f};
  static constexpr Color WinColor{0.25f, 0.8f, 0.2f};

  // The name gives the last two digits, and the parent's name the page, counted from 1.
  bool UsePageNumber = false;
  Ref<Node> Label;
  Ref<Node> Badge;
  Ref<Text> AmountText;

  // Found by Init.
  Ref<baize::Image> Image;
  Ref<baize::Image> BadgeImage;
  Color BaseColor;
  Vec2 LabelHome;
  bool LabelHomeKnown = false;
  bool Initialized = false;

  void Init();
  int DigitCount() const { return static_cast<int>(Id.size()); }

  void SetAmount(float amount, bool pending);
  void SetHighlighted(bool on);
  bool IsHighlighted() const { return Image && Image->Tint == WinColor; }

  void Awake() override { Init(); }
  void ShowStake(const ShownStake& stake) override { SetAmount(stake.Total, stake.HasPending); }

 private:
  Ref<Text> label_text_;
  float label_size_ = 0;
};

using NumberButtons = std::vector<Ref<NumberBetButton>>;

void SetHighlighted(const NumberButtons& buttons, bool on);

}  // namespace baize
