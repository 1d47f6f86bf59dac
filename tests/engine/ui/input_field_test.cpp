/*
 * Types, clicks and presses keys on one input field inside a canvas and checks its content,
 * selection, caret and the text it shows. Clicks are aimed by measuring text, so the tests depend
 * on the field's own font instead of fixed pixels. The field holds the full content, while its
 * text component may show bullets or just a part of it.
 */
#include "engine/ui/input_field.h"

#include "engine/ui/canvas.h"
#include "tests/support/app_fixture.h"

namespace baize {
namespace {

class InputFieldTest : public EngineFixture {
 protected:
  static constexpr Rect kPlace{100, 100, 400, 60};

  InputFieldTest() {
    Node& canvas = Node::Create("Canvas");
    canvas.Add<Canvas>();
    field = InputField::Create(canvas.AddChild("Frame", kPlace), "Input");
    RunFrames();
  }

  // The point just after that much of the text.
  Vec2 After(std::string_view text) const {
    // Right only while the field is not scrolled, since the text is taken to begin at its left
    // edge.
    return {kPlace.X + TextWidth(text, field->TextComponent->Style.Type), field->GetNode().WorldCenter().Y};
  }

  Image& Caret() const { return *field->TextViewport->FindChild("Caret")->Get<Image>(); }

  Ref<InputField> field;
};

TEST_F(InputFieldTest, ThePointerPlacesTheCaretAndSelects) {
  field->SetContent("one two three");
  Click(After("one t"));
  Type("X");
  EXPECT_EQ(field->Content(), "one tXwo three");

  Click(After("one tX"));
  // The second click in the same place selects the word around it.
  Click(After("one tX"));
  EXPECT_EQ(field->Editor().SelectedText(), "tXwo");

  // The pause keeps the next press from counting as one more click of the series.
  RunSeconds(1);
  Press(After("one tX"));
  // Dragging beyond the field's left edge selects back to the start of the text.
  MovePointer({0, 0});
  Release({0, 0});
  EXPECT_EQ(field->Editor().SelectedText(), "one tX");

  // The field ends at x 500, so this click takes the keyboard away from it.
  Click({1000, 100});
  Type("lost");
  EXPECT_EQ(field->Content(), "one tXwo three");
}

TEST_F(InputFieldTest, CutsAndPastes) {
  field->Activate();
  Type("één twee");
  // Selects "twee", the word before the caret, and leaves the space in front of it, which ends up
  // last.
  Send(KeyPressed{.Code = Key::Left, .Shift = true, .Control = true});
  PressKey(Key::Cut);
  PressKey(Key::Home);
  PressKey(Key::Paste);
  EXPECT_EQ(field->Content(), "tweeéén ");
}

TEST_F(InputFieldTest, ASecretReachesNeitherScreenNorClipboard) {
  for (const ContentType type : {ContentType::Password, ContentType::Pin}) {
    // Digits, because a Pin accepts nothing else.
    Device.Display.Clipboard = "2468";
    field->SetContent("");
    field->SetContentType(type);
    field->Activate();
    PressKey(Key::Paste);
    // Replaced after the paste, so that a copy or cut that gets through would show.
    Device.Display.Clipboard = "other";
    for (const Key key : {Key::SelectAll, Key::Copy, Key::Cut}) PressKey(key);
    EXPECT_EQ(field->Content(), "2468");
    EXPECT_EQ(field->TextComponent->Content, "••••");
    EXPECT_EQ(Device.Display.Clipboard, "other");
  }
}

TEST_F(InputFieldTest, KeepsTheCaretInViewAndLeavesNoGapAfterTheText) {
  const auto caret_x = [&] { return Caret().GetNode().WorldCenter().X; };
  field->Activate();
  Type(std::string(60, 'm'));
  // Sixty letters are wider than the field, so the text has scrolled and the caret sits at the
  // right edge.
  EXPECT_NEAR(caret_x(), kPlace.Max().X - 1, 1);
  PressKey(Key::Backspace);
  // The text moves back along with the caret; otherwise a gap would open behind the last letter.
  EXPECT_NEAR(caret_x(), kPlace.Max().X - 1, 1);
  PressKey(Key::Left);
  // A step to the left stays in view and moves the caret without scrolling.
  EXPECT_LT(caret_x(), kPlace.Max().X - 5);
  PressKey(Key::Home);
  EXPECT_NEAR(caret_x(), kPlace.X + 1, 1);
}

TEST_F(InputFieldTest, KeepsAHugePasteButSetsOnlyTheSurroundingsOfTheCaret) {
  Device.Display.Clipboard = "start " + std::string(200'000, 'm') + " end";
  field->Activate();
  PressKey(Key::Paste);
  EXPECT_EQ(field->Content().size(), Device.Display.Clipboard.size());
  // Setting 200,000 letters would be costly, so the text component gets a stretch around the
  // caret.
  ASSERT_LT(field->TextComponent->Content.size(), 1000u);
  EXPECT_TRUE(field->TextComponent->Content.ends_with(" end"));
  const Vec2 last_letter = Caret().GetNode().WorldCenter() - Vec2{10, 0};
  Click(last_letter);
  Click(last_letter);
  // A click falls on the shown stretch and must be translated to a position in the full content.
  EXPECT_EQ(field->Editor().SelectedText(), "end");
  PressKey(Key::Home);
  EXPECT_TRUE(field->TextComponent->Content.starts_with("start "));
}

TEST_F(InputFieldTest, TheCaretBlinksButIsLitByEveryKey) {
  field->Activate();
  RunSeconds(0.7);
  EXPECT_EQ(Caret().Tint.A, 0);
  Type("a");
  // Typing starts the blinking afresh, without waiting for the dark phase to pass.
  EXPECT_EQ(Caret().Tint.A, 1);
}

TEST_F(InputFieldTest, ReportsChangesAndOnlyAPlainReturn) {
  std::string heard;
  field->Changed.Subscribe(*field, [&](const std::string& text) { heard += "changed " + text + ';'; });
  field->Submitted.Subscribe(*field, [&](const std::string& text) { heard += "submitted " + text + ';'; });
  field->SetContentType(ContentType::IntegerNumber);
  field->Activate();
  Type("1x");
  PressKey(Key::Return);
  Send(KeyPressed{.Code = Key::Return, .Repeat = true});
  Send(KeyPressed{.Code = Key::Return, .Alt = true});
  // The "x" is refused and so reports no change; a repeated Return and one with Alt submit
  // nothing.
  EXPECT_EQ(heard, "changed 1;submitted 1;");
}

TEST_F(InputFieldTest, LosesTheKeyboardWhenHiddenOrSwitchedOff) {
  field->Activate();
  field->GetNode().SetActive(false);
  field->GetNode().SetActive(true);
  // Being shown again does not give the keyboard back.
  Type("a");
  field->Activate();
  field->SetInteractable(false);
  Type("b");
  // A click cannot focus a field that is switched off.
  Click(After("m"));
  EXPECT_FALSE(field->IsFocused());
  EXPECT_EQ(field->Content(), "");
}

}  // namespace
}  // namespace baize
