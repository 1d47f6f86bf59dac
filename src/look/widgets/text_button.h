// The button with a label and perhaps an icon, in the four styles of the house.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "look/type.h"

namespace baize {

enum class ButtonStyle { Primary, Secondary, Destructive, Active };

struct ButtonFace {
  std::string Label;
  // A name from assets/icons, such as "undo", or empty for none.
  std::string Icon;
  ButtonStyle Style = ButtonStyle::Secondary;
  float FontSize = kButtonFont.Size;
};

// Dresses the Button on its node according to its face and its state.
class ButtonLook final : public Component {
 public:
  ButtonLook(Button& button, ButtonFace face);

  const ButtonFace& Face() const { return face_; }
  Text& LabelText() const { return *label_; }

  // Each costs nothing when there is no change.
  void SetStyle(ButtonStyle style);
  void SetLabel(std::string_view label);

 private:
  void Dress();
  void Arrange();

  ButtonFace face_;
  Ref<Button> button_;
  Ref<Image> ground_;
  Ref<Node> content_;
  Ref<Image> icon_;
  Ref<Text> label_;
};

// For example: AddButton(bar, "UndoButton", {1424, 24, 176, kButtonHeight}, {"Undo", "undo"}).
Button& AddButton(Node& parent, std::string name, const Rect& place, ButtonFace face);

// Of a button that AddButton made; throws for any other.
ButtonLook& LookOf(const Button& button);

}  // namespace baize
