#include "engine/ui/canvas.h"

#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "tests/support/app_fixture.h"

namespace baize {
namespace {

using testing::ElementsAre;

class CanvasTest : public EngineFixture {
 protected:
  static Node& NewCanvas(int order = 0) {
    Node& node = Node::Create("Canvas");
    node.Add<Canvas>().SortingOrder = order;
    return node;
  }
  static Node& AddTarget(Node& parent, const Rect& place = {0, 0, 100, 100}) {
    Node& node = parent.AddChild("Target", place);
    node.Add<Image>().RaycastTarget = true;
    return node;
  }
  static Button& AddButton(Node& parent, const Rect& place) { return AddTarget(parent, place).Add<Button>(); }

  static constexpr Vec2 kInside{50, kCanvasSize.Y - 50};
};

TEST_F(CanvasTest, RaycastsFindTheTopMostFirstAndPassOverWhatCannotBeHit) {
  Node& front = AddTarget(NewCanvas(5));
  Node& canvas = NewCanvas();
  Node& lower = AddTarget(canvas);
  Node& upper = AddTarget(canvas);
  AddTarget(canvas).SetActive(false);
  AddTarget(canvas).Scale = {0, 0};
  AddTarget(canvas).Add<CanvasGroup>().BlocksRaycasts = false;
  Node& window = canvas.AddChild("Window", {0, 0, 20, 20});
  window.Add<ClipRegion>();
  AddTarget(window);
  EXPECT_THAT(Canvas::Raycast(kInside), ElementsAre(&front, &upper, &lower));
}

TEST_F(CanvasTest, AClickNeedsPressAndReleaseOnOneInteractableButton) {
  Node& canvas = NewCanvas();
  Button& button = AddButton(canvas, {0, 0, 100, 100});
  const Vec2 other = AddButton(canvas, {200, 0, 100, 100}).GetNode().WorldCenter();
  AddTarget(button.GetNode());
  int clicks = 0;
  button.Clicked.Subscribe(button, [&] { ++clicks; });
  RunFrames();

  Click(kInside);
  EXPECT_EQ(clicks, 1) << "a click on a child reaches the button";
  Press(kInside);
  Release(other);
  Press(other);
  Release(kInside);
  button.SetInteractable(false);
  Click(kInside);
  EXPECT_EQ(clicks, 1);
}

TEST_F(CanvasTest, LosingTheWindowsFocusReleasesThePointerWithoutAClick) {
  Button& button = AddButton(NewCanvas(), {0, 0, 100, 100});
  button.Clicked.Subscribe(button, [] { ADD_FAILURE() << "It was clicked"; });
  RunFrames();
  Press(kInside);
  EXPECT_EQ(button.State(), ControlState::Pressed);
  Send(WindowFocusLost{});
  EXPECT_EQ(button.State(), ControlState::Normal);
  Release(kInside);
}

TEST_F(CanvasTest, TextsShrinkWrapOrEndInAnEllipsisButNeverSpill) {
  const std::string sentence = "Zoë and the quick brown fox jump over the lazy dog";
  const Font font{.Size = 30};
  const struct {
    TextStyle Style;
    Vec2 Box;
    std::size_t Lines;
    bool Cut;
  } cases[] = {
      {{font}, {300, 40}, 1, true},
      {{.Type = font, .MinSize = 10}, {400, 40}, 1, false},
      {{.Type = font, .MinSize = 24}, {300, 40}, 1, true},
      {{.Type = font, .LongLines = Overflow::Wrap}, {450, 200}, 2, false},
      {{.Type = font, .LongLines = Overflow::Wrap}, {200, 80}, 2, true},
  };
  for (const auto& [style, box, line_count, cut] : cases) {
    const std::vector<TextLine> lines = LayOutText(sentence, style, box);
    ASSERT_EQ(lines.size(), line_count) << box.X;
    for (const TextLine& line : lines) EXPECT_LE(TextWidth(line.Run->Content, line.Run->Type), box.X);
    EXPECT_TRUE(lines.back().Run->Content.ends_with(cut ? "…" : "dog")) << lines.back().Run->Content;
  }
}

}  // namespace
}  // namespace baize
