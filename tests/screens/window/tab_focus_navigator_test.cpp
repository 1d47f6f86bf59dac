/*
 * Checks that Tab moves the focus through the usable input fields in reading order, and that it
 * keeps its place among other keys arriving in the same frame.
 */
#include "screens/window/tab_focus_navigator.h"

#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "tests/support/app_fixture.h"

namespace baize {
namespace {

class TabFocusNavigatorTest : public EngineFixture {
 protected:
  TabFocusNavigatorTest() { Node::Create("Navigator").Add<TabFocusNavigator>(); }

  static InputField& AddField(std::string name, Vec2 position) {
    InputField& field = InputField::Create(Node::Create("Frame"), std::move(name));
    field.GetNode().SetWorldPosition(position);
    return field;
  }

  // The names of the fields that that many presses visit.
  std::string Visit(int presses, const KeyPressed& key) {
    std::string names;
    for (; presses > 0; --presses) {
      Send(key);
      names += EventSystem::Current().Selected()->Name;
    }
    return names;
  }
};

TEST_F(TabFocusNavigatorTest, GoesRoundTheUsableFieldsInReadingOrder) {
  // With no fields yet, the key must simply do nothing.
  PressKey(Key::Tab);
  AddField("d", {100, 200});
  AddField("c", {500, 409});
  AddField("b", {100, 400});
  // The fields b at 400 and c at 409 count as one row, read from left to right, while a at 411 is
  // in the row above although it is only 2 higher than c.
  AddField("a", {900, 411});
  AddField("off", {100, 300}).SetInteractable(false);
  AddField("hidden", {500, 300}).GetNode().SetActive(false);
  EXPECT_EQ(Visit(5, {.Code = Key::Tab}), "abcda");
  EventSystem::Current().Select(nullptr);
  // With nothing selected, even Shift+Tab starts at the first field; only then does it go
  // backwards, wrapping to d.
  EXPECT_EQ(Visit(3, {.Code = Key::Tab, .Shift = true}), "adc");
}

TEST_F(TabFocusNavigatorTest, KeysThatArriveInOneFrameGoToTheFieldsTheyWereMeantFor) {
  InputField& first = AddField("first", {100, 400});
  InputField& second = AddField("second", {100, 200});
  const KeyPressed tab{.Code = Key::Tab};
  // Each text must land before the next Tab is handled, or both digits would end up in the same
  // field.
  Device.Display.Input = {tab, KeyPressed{.Text = "1"}, tab, KeyPressed{.Text = "2"}};
  RunFrames(3);
  EXPECT_EQ(first.Content(), "1");
  EXPECT_EQ(second.Content(), "2");
}

}  // namespace
}  // namespace baize
