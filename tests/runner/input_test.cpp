/*
 * Sends the runner's clicks and typing to a small canvas and checks what was hit, logged and
 * counted as a failure. The fixture sets up one button, Go, and counts its clicks; the tests then
 * label, cover, hide or disable it. ClickByName, ClickObject and TryClick respect whatever lies in
 * front of the target, while SendClick does not.
 */
#include "runner/input/finders.h"
#include "runner/input/pointer.h"
#include "runner/input/typing.h"
#include "tests/runner/runner_fixture.h"

namespace baize::runner {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class RunnerInputTest : public RunnerFixture {
 protected:
  RunnerInputTest() {
    Node& node = Screen->AddChild("Go", {100, 100, 200, 80});
    node.Add<Image>(kWhite);
    Go = node.Add<Button>();
    Go->Clicked.Subscribe(node, [this] { ++Clicks; });
    RunFrames();
  }

  // Adds an image that cannot be seen but still takes the pointer. As a child of the button it
  // plays the button's label, and as a later sibling it lies in front of it.
  static Node& Cover(Node& parent, std::string name) {
    Node& cover = parent.AddChild(std::move(name));
    cover.Add<Image>(kClear).RaycastTarget = true;
    return cover;
  }

  void AddField(std::string name, ContentType type) {
    InputField& field = InputField::Create(Screen->AddChild(std::move(name), {100, 400, 400, 80}), "Input");
    field.SetContentType(type);
    field.SetCharacterLimit(4);
    RunFrames();
  }

  Ref<Button> Go;
  int Clicks = 0;
};

TEST_F(RunnerInputTest, AClickOnAButtonsOwnLabelReachesTheButton) {
  Cover(Go->GetNode(), "Label");
  ClickByName("Go");
  EXPECT_THAT(LastLine(), AllOf(HasSubstr("Screen/Go/Label"), HasSubstr("click to Go")));
  // TryClick returns nullptr when the click reached its target, and otherwise the node that was
  // hit instead. This is the second click to arrive.
  EXPECT_EQ(TryClick(Go->GetNode()), nullptr);
  EXPECT_EQ(Clicks, 2);
  EXPECT_EQ(Failures(), 0);
}

TEST_F(RunnerInputTest, ACoveredButtonIsAFailureThatNamesTheCover) {
  Node& cover = Cover(*Screen, "Glass");
  ClickObject(Go);
  EXPECT_THAT(LastLine(), HasSubstr("FAIL: Click Go: blocked by Screen/Glass"));
  EXPECT_EQ(TryClick(Go->GetNode()), &cover);
  EXPECT_EQ(Clicks, 0);
  EXPECT_EQ(Failures(), 1);

  EXPECT_TRUE(SendClick(Go->GetNode()));
  EXPECT_EQ(Clicks, 1);
}

TEST_F(RunnerInputTest, ATargetThatIsHiddenOrTakesNoPointerIsAFailure) {
  // The centre is at (1050, 40) counted from the top, but the log counts upwards, and 1080 - 40
  // gives the 1040 below. The node has no image to take the pointer, so the hit falls through to
  // the screen.
  Node& bare = Screen->AddChild("Bare", {1000, 0, 100, 80});
  ClickObject(bare);
  EXPECT_THAT(LastLine(), HasSubstr("Bare at (1050, 1040)"));
  EXPECT_EQ(TryClick(bare), Screen.Get());

  Go->GetNode().SetActive(false);
  ClickByName("Go");
  EXPECT_EQ(Clicks, 0);
  EXPECT_EQ(Failures(), 2);
}

TEST_F(RunnerInputTest, AHiddenButtonIsPickedLastAndCannotBePressed) {
  Button& hidden = Screen->AddChild("Hidden").Add<Button>();
  hidden.GetNode().SetActive(false);
  // Null entries are skipped, and a visible button wins over a hidden one that comes earlier. The
  // hidden one is returned only when nothing else is left, whereas AnyButton also wants the button
  // visible and interactable.
  EXPECT_EQ(PickButton({nullptr, hidden, Go}), Go.Get());
  EXPECT_EQ(PickButton({nullptr, hidden}), &hidden);
  EXPECT_TRUE(AnyButton({nullptr, hidden, Go}));
  Go->SetInteractable(false);
  EXPECT_FALSE(AnyButton({nullptr, hidden, Go}));
}

TEST_F(RunnerInputTest, TypingSaysWhatAFieldKeptUnlessItIsASecret) {
  AddField("Phone", ContentType::IntegerNumber);
  Play(TypeIntoFieldRoutine("Phone", "12x3"));
  EXPECT_THAT(LastLine(), HasSubstr(R"(should be "12x3", but is "123")"));

  AddField("Password", ContentType::Password);
  // Seven characters do not fit the limit of four, so this is the second failure after the phone's
  // dropped x; the pin fits and passes.
  Play(TypeIntoFieldRoutine("Password", "9876543"));
  AddField("Pin", ContentType::Pin);
  Play(TypeIntoFieldRoutine("Pin", "9876"));
  EXPECT_EQ(Failures(), 2);
  // Both secrets begin with 9876, so this also finds a value that was logged after being cut to
  // four characters.
  EXPECT_FALSE(Device.Log.Mentions("9876"));
}

}  // namespace
}  // namespace baize::runner
