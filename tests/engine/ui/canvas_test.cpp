/*
 * Drives canvases with a simulated pointer and checks which node is hit, when a button counts a
 * click, and how its state follows the pointer, the window and changes in the tree; the last test
 * lays out text. The helpers put targets in the same corner by default, so that one point lies
 * over many of them and the order and the exclusions decide the result.
 */
#include "engine/ui/canvas.h"

#include <gmock/gmock.h>

#include <functional>
#include <utility>

#include "engine/ports/http_port.h"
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
  // A button needs such an image to be hit, so AddButton starts from here.
  static Node& AddTarget(Node& parent, const Rect& place = {0, 0, 100, 100}) {
    Node& node = parent.AddChild("Target", place);
    node.Add<Image>().RaycastTarget = true;
    return node;
  }
  static Button& AddButton(Node& parent, const Rect& place) { return AddTarget(parent, place).Add<Button>(); }

  // The middle of a target at the default place, in world coordinates, whose y runs upwards.
  static constexpr Vec2 kInside{50, kCanvasSize.Y - 50};
};

TEST_F(CanvasTest, RaycastsFindTheTopMostFirstAndPassOverWhatCannotBeHit) {
  // Made first but on the canvas with the higher order, so it comes before the others; within one
  // canvas the later sibling is on top.
  Node& front = AddTarget(NewCanvas(5));
  Node& canvas = NewCanvas();
  Node& lower = AddTarget(canvas);
  Node& upper = AddTarget(canvas);
  AddTarget(canvas).SetActive(false);
  AddTarget(canvas).Scale = {0, 0};
  AddTarget(canvas).Add<CanvasGroup>().BlocksRaycasts = false;
  // The target in this window covers the point, which is 50 from the corner, but the window clips
  // it to 20 by 20.
  Node& window = canvas.AddChild("Window", {0, 0, 20, 20});
  window.Add<ClipRegion>();
  AddTarget(window);
  EXPECT_THAT(Canvas::Raycast(kInside), ElementsAre(&front, &upper, &lower));
}

TEST_F(CanvasTest, AClickNeedsPressAndReleaseOnOneInteractableButton) {
  Node& canvas = NewCanvas();
  Button& button = AddButton(canvas, {0, 0, 100, 100});
  const Vec2 other = AddButton(canvas, {200, 0, 100, 100}).GetNode().WorldCenter();
  // This covers the button, so the first click lands on a child and has to be passed up.
  AddTarget(button.GetNode());
  int clicks = 0;
  button.Clicked.Subscribe(button, [&] { ++clicks; });
  RunFrames();

  Click(kInside);
  EXPECT_EQ(clicks, 1) << "a click on a child reaches the button";
  // Press and release on different buttons, in both directions, click neither.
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
  // Normal, not Hovered: without focus the pointer rests on nothing. The release that follows
  // finds no press to complete.
  EXPECT_EQ(button.State(), ControlState::Normal);
  Release(kInside);
}

// Runs a piece of code once, in the frame's own updates.
class Chore final : public Component, public Updatable {
 public:
  std::function<void()> Then;
  void Update() override {
    // Emptied before the call, so that the work runs once and may set the next piece itself.
    if (Then) std::exchange(Then, nullptr)();
  }
};

TEST_F(CanvasTest, TheHoverFollowsWhatMovesUnderARestingPointer) {
  Node& canvas = NewCanvas();
  Button& first = AddButton(canvas, {0, 0, 100, 100});
  Button& second = AddButton(canvas, {300, 0, 100, 100});
  Chore& chore = canvas.Add<Chore>();
  RunFrames();
  MovePointer(kInside);
  RunFrames(3);
  EXPECT_EQ(first.State(), ControlState::Hovered);

  // The button moves from 0 to 500 while the pointer stays at 50; no pointer event tells the
  // canvas about it.
  chore.Then = [&] { first.GetNode().AnchoredPosition.X += 500; };
  // The move happens in the first frame's updates, and the second frame's input can then see it.
  RunFrames(2);
  EXPECT_EQ(first.State(), ControlState::Normal);

  // A reply from the server changes the tree before the frame's input, and the hover sees that change too.
  Device.Http.Server = [](const HttpRequest&) { return HttpResponse{200, ""}; };
  Platform().Http.Send({.Method = "GET", .Url = "http://127.0.0.1:1/"},
                       [&](const std::optional<HttpResponse>&) { second.GetNode().AnchoredPosition.X -= 300; });
  RunFrames(3);
  EXPECT_EQ(second.State(), ControlState::Hovered);

  int clicks = 0;
  second.Clicked.Subscribe(second, [&] { ++clicks; });
  // The button is hovered when it goes, so a click that trusted the remembered hover would still
  // reach it.
  chore.Then = [&] { second.GetNode().SetActive(false); };
  RunFrames(2);
  Click(kInside);
  EXPECT_EQ(clicks, 0) << "a node that has gone takes no click";
}

TEST_F(CanvasTest, TextsShrinkWrapOrEndInAnEllipsisButNeverSpill) {
  const std::string sentence = "Zoë and the quick brown fox jump over the lazy dog";
  const Font font{.Size = 30};
  // In order: too long for its line; shrunk until it fits; shrunk to 24 and still too long;
  // wrapped onto two lines with room to spare; wrapped where only two lines fit, so the second is
  // cut.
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
    // Measured in the type of the run itself, which may have shrunk below the size asked for.
    for (const TextLine& line : lines) EXPECT_LE(TextWidth(line.Run->Content, line.Run->Type), box.X);
    EXPECT_TRUE(lines.back().Run->Content.ends_with(cut ? "…" : "dog")) << lines.back().Run->Content;
  }
}

}  // namespace
}  // namespace baize
