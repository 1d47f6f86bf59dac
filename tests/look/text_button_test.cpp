/*
 * Checks the look of a text button as its state, style and label change: the tint, the position of
 * the label and the room it gets.
 */
#include "look/widgets/text_button.h"

#include "look/widgets/basics.h"
#include "tests/support/app_fixture.h"

namespace baize {
namespace {

class TextButtonTest : public EngineFixture {
 protected:
  // The three members depend on one another and are set in this order, after the fixture's base
  // has been constructed.
  Button& button_ = AddButton(CreateFeltCanvas(), "Button", {100, 100, 240, kButtonHeight}, {"Confirm", "check"});
  ButtonLook& look_ = LookOf(button_);
  Text& label_ = look_.LabelText();
};

TEST_F(TextButtonTest, AStyleSetWhileDisabledShowsOnlyOnceEnabled) {
  button_.SetInteractable(false);
  // The style is remembered, but the disabled tint goes first until the button is enabled again.
  look_.SetStyle(ButtonStyle::Primary);
  EXPECT_EQ(label_.Tint, kDisabledText);
  button_.SetInteractable(true);
  EXPECT_EQ(label_.Tint, kTextOnBrass);
}

TEST_F(TextButtonTest, ItsContentSinksWhilePressed) {
  RunFrames();
  const Vec2 rest = label_.GetNode().WorldCenter();
  Press(rest);
  // World y runs upwards, so sinking by 2 lowers it.
  EXPECT_EQ(label_.GetNode().WorldCenter().Y, rest.Y - 2);
  Release(rest);
  EXPECT_EQ(label_.GetNode().WorldCenter(), rest);
}

TEST_F(TextButtonTest, ANewLabelGetsTheRoomItNeedsButNoMoreThanTheButtonHas) {
  look_.SetLabel("Send money");
  EXPECT_GE(label_.GetNode().Size().X, TextWidth("Send money", label_.Style.Type));
  look_.SetLabel(std::string(50, 'W'));
  // Fifty letters do not fit, so the label stops short of the button's width of 240 by more than
  // its font size.
  EXPECT_LT(label_.GetNode().Size().X, 240 - kButtonFont.Size);
}

}  // namespace
}  // namespace baize
