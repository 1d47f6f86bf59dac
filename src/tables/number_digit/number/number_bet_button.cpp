/*
 * Turns a scene node into a bet button that knows its number and can show a stake or a win. Init
 * reads the number from the node names and remembers the resting colour, label place and text
 * size. SetAmount and SetHighlighted then work from those remembered values, so repeated calls do
 * not add up.
 */
#include "tables/number_digit/number/number_bet_button.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/strings.h"
#include "look/palette.h"
#include "session/text_format.h"

namespace baize {
namespace {

// The number makes room for its badge.
constexpr float kStakedLabelShare = 0.78f;

// Without an underscore rfind gives npos, which the + 1 wraps to 0, so the whole name is taken.
std::string_view Suffix(std::string_view name) { return Trim(name.substr(name.rfind('_') + 1)); }

}  // namespace

void NumberBetButton::Init() {
  if (std::exchange(Initialized, true)) return;
  BetTarget::Awake();
  const Node& node = GetNode();
  Id = Suffix(node.Name);
  bool knows_number = true;
  if (UsePageNumber && node.Parent()) {
    const auto page = ParseInt(Suffix(node.Parent()->Name));
    const auto number = ParseInt(Id);
    knows_number = page && number;
    // Pages count from 1 in the names: "Number_07" under "Page_3" gives 7 + 2 * 100, so the Id is
    // "207". If either name is no number, the Id stays the plain suffix and the label keeps its
    // text.
    if (knows_number) Id = fmt::format("{:03}", *number % 100 + (*page - 1) * 100);
  }

  Image = node.Get<baize::Image>();
  if (Image) BaseColor = Image->Tint;
  if (Badge) BadgeImage = Badge->Get<baize::Image>();
  if (!Label) return;
  LabelHome = Label->AnchoredPosition;
  LabelHomeKnown = true;
  label_text_ = Label->Get<Text>();
  if (!label_text_) return;
  if (knows_number) label_text_->Content = Id;
  label_size_ = label_text_->Style.Type.Size;
}

void NumberBetButton::SetAmount(float amount, bool pending) {
  Amount = amount;
  const bool staked = amount > 0;
  if (Badge) Badge->SetActive(staked);
  if (BadgeImage) BadgeImage->Tint = pending ? PendingColor : ConfirmedColor;
  if (AmountText) AmountText->Content = staked ? TextFormat::FormatNumber(amount) : "";
  if (label_text_) label_text_->Style.Type.Size = staked ? std::round(label_size_ * kStakedLabelShare) : label_size_;
  if (!LabelHomeKnown) return;
  // The label rises further the lower its badge sits: a badge at -8.5 gives 0.6 * 8.5 + 5 = 10.1.
  // The lift is added to the home place, not to the current one.
  const float lift = Badge ? 0.6f * std::abs(Badge->AnchoredPosition.Y) + 5 : 8;
  Label->AnchoredPosition = LabelHome + Vec2{0, staked ? lift : 0};
}

void NumberBetButton::SetHighlighted(bool on) {
  if (Image) Image->Tint = on ? WinColor : BaseColor;
  if (label_text_) label_text_->Tint = on ? kTextOnBrass : kIvory;
}

void SetHighlighted(const NumberButtons& buttons, bool on) {
  for (const auto& button : buttons) {
    if (button) button->SetHighlighted(on);
  }
}

}  // namespace baize
