/*
 * Builds a button's ground, icon and label, and brings them up to date when its state, style or
 * label changes. A change of state or style goes through Dress, which picks the colours and then
 * calls Arrange; a new label needs Arrange alone. That order matters, since the label's weight
 * affects the width that Arrange measures.
 */
#include "look/widgets/text_button.h"

#include <algorithm>
#include <cmath>

#include "look/art/assets.h"
#include "look/art/surfaces.h"
#include "look/widgets/basics.h"

namespace baize {
namespace {

constexpr float kPressDepth = 2;
constexpr float kSidePadding = 10;
// Both are shares of the font size.
constexpr float kIconSize = 1.08f;
constexpr float kIconGap = 0.5f;

struct Outfit {
  ShapeStyle Ground;
  Color Label;
  Color Icon;
  int Weight;
};

constexpr Outfit kPrimary{{kBrassFill, kBrassLight}, kTextOnBrass, kTextOnBrass, kBold};
constexpr Outfit kSecondary{{kRaisedInkFill, kBrassLine}, kIvory, kBrassLight, kMedium};
constexpr Outfit kDestructive{{kClaretFill, Color::FromHex(0xC4475C)}, kIvory, kIvory, kSemiBold};
constexpr Outfit kActive{{kBrassShade, kBrassLight}, kBrassLight, kBrassLight, kSemiBold};
// This goes by the button's state and not by its style, so OutfitOf never returns it.
constexpr Outfit kDisabled{{Color::FromHex(0x111B18), kWhite.WithAlpha(0.1f)}, kDisabledText, kDisabledText, kMedium};

const Outfit& OutfitOf(ButtonStyle style) {
  switch (style) {
    case ButtonStyle::Primary:
      return kPrimary;
    case ButtonStyle::Destructive:
      return kDestructive;
    case ButtonStyle::Active:
      return kActive;
    case ButtonStyle::Secondary:
      break;
  }
  return kSecondary;
}

}  // namespace

// The members are set up in the order of their declaration: the face is moved in before the label
// reads it, and the content exists before its children.
ButtonLook::ButtonLook(Button& button, ButtonFace face)
    : face_(std::move(face)),
      button_(button),
      ground_(button.GetNode().Add<Image>()),
      content_(button.GetNode().AddChild("Content")),
      icon_(content_->AddChild("Icon").Add<Image>()),
      label_(AddLabel(*content_, "Label", {}, face_.Label, SansFont(face_.FontSize))) {
  button.StateChanged.Subscribe(*this, [this](ControlState) { Dress(); });
  Dress();
}

void ButtonLook::SetStyle(ButtonStyle style) {
  // The exchange stores the new style and hands back the old one to compare.
  if (std::exchange(face_.Style, style) != style) Dress();
}

void ButtonLook::SetLabel(std::string_view label) {
  if (label == face_.Label) return;
  label_->Content = face_.Label = label;
  Arrange();
}

void ButtonLook::Dress() {
  const Outfit& outfit = button_->IsInteractable() ? OutfitOf(face_.Style) : kDisabled;
  ground_->Picture = BoxSprite(content_->Size(), kControlRadius, outfit.Ground);
  icon_->Tint = outfit.Icon;
  label_->Tint = outfit.Label;
  label_->Style.Type.Weight = outfit.Weight;
  content_->AnchoredPosition.Y = button_->State() == ControlState::Pressed ? -kPressDepth : 0;
  Arrange();
}

// Centres the icon and the label as one.
void ButtonLook::Arrange() {
  const Vec2 size = content_->Size();
  const bool has_icon = !face_.Icon.empty();
  const float icon = has_icon ? std::round(face_.FontSize * kIconSize) : 0;
  // On a button 176 wide at font size 24, the icon is 26 and the lead 26 + 12 = 38, which leaves
  // room for 118. A text 60 wide then gets 61, and the pair starts at 39. Without an icon the
  // label takes the full 156 between the paddings.
  const float lead = has_icon && !label_->Content.empty() ? icon + face_.FontSize * kIconGap : icon;
  const float room = size.X - 2 * kSidePadding - lead;
  const float width = has_icon ? std::min(room, TextWidth(label_->Content, label_->Style.Type) + 1) : room;
  const float left = std::round((size.X - lead - width) / 2);

  icon_->GetNode().SetActive(has_icon);
  if (has_icon) icon_->Picture = AssetSprite("icons/" + face_.Icon);
  icon_->GetNode().Place({left, (size.Y - icon) / 2, icon, icon});
  label_->GetNode().Place({left + lead, 0, width, size.Y});
}

Button& AddButton(Node& parent, std::string name, const Rect& place, ButtonFace face) {
  Node& node = parent.AddChild(std::move(name), place);
  Button& button = node.Add<Button>();
  node.Add<ButtonLook>(button, std::move(face));
  return button;
}

// The Ref is what throws when there is no ButtonLook on the node.
ButtonLook& LookOf(const Button& button) { return *Ref(button.GetNode().Get<ButtonLook>()); }

}  // namespace baize
