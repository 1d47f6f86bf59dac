/*
 * Puts an InputField into a field frame and sets its fonts, colours and padding; a prefix can be
 * added at the frame's left end.
 */
#include "look/widgets/text_field.h"

#include "look/widgets/basics.h"

namespace baize {

InputField& AddTextField(Node& parent, std::string name, const Rect& place, std::string placeholder) {
  InputField& field = InputField::Create(AddFieldFrame(parent, std::move(name), place), "Input");
  field.TextViewport->Stretch({kFieldPadding, 0}, {-kFieldPadding, 0});
  field.TextComponent->Style.Type = kFieldFont;
  field.TextComponent->Tint = kIvory;
  field.Placeholder->Style.Type = SansFont(kFieldFont.Size, kRegular);
  field.Placeholder->Tint = kDisabledText;
  field.Placeholder->Content = std::move(placeholder);
  return field;
}

void AddFieldPrefix(Node& frame, std::string prefix) {
  // The divider stands at 134 - 26 = 108, so the prefix has 82 units, from 26 to 108.
  constexpr float kDividerX = kPrefixedInset - kFieldPadding;
  constexpr float kDividerMargin = 18;
  const float height = frame.Size().Y;
  AddLabel(frame, "Prefix", {kFieldPadding, 0, kDividerX - kFieldPadding, height}, std::move(prefix),
           SansFont(kFieldFont.Size, kSemiBold), kBrass, Align::Left);
  // The frame must be higher than 36, or nothing of the line remains.
  AddDivider(frame, {kDividerX, kDividerMargin, kLineWidth, height - 2 * kDividerMargin});
}

}  // namespace baize
