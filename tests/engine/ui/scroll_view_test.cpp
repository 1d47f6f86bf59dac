/*
 * Scrolls a list of buttons by wheel, by dragging and by its thumb, and records which rows are
 * clicked. The content is 1000 high and the view 300, so the offset runs from 0 to 700. A click at
 * height y in the view lands on the content at 1000 - y + offset, which gives the row.
 */
#include "engine/ui/scroll_view.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/row_layout.h"
#include "tests/support/app_fixture.h"

namespace baize {
namespace {

// Ten buttons of 100 in a view of 300, whose top edge is at y 1000 in the world.
class ScrollViewTest : public EngineFixture {
 protected:
  ScrollViewTest() {
    Node& canvas = Node::Create("Canvas");
    canvas.Add<Canvas>();
    view = ScrollView::Create(canvas, "List", {0, 80, 400, 300});
    // The content takes the height of its rows, which sets how far the view can scroll.
    view->Content->Add<RowLayout>(Flow::Downwards, 0, Packing::FitNode);
    for (int index = 0; index < 10; ++index) {
      Node& row = view->Content->AddChild("Row", {0, 0, 400, 100});
      row.Add<Image>();
      row.Add<Button>().Clicked.Subscribe(row, [this, index] { clicked.push_back(index); });
    }
    RunFrames(2);
  }

  void Drag(Vec2 from, Vec2 to) {
    Press(from);
    MovePointer(to);
    Release(to);
  }

  Ref<ScrollView> view;
  std::vector<int> clicked;
};

TEST_F(ScrollViewTest, TheWheelStopsAtTheEndsAndHiddenRowsTakeNoClicks) {
  // Row 3 lies here, but below the view's lower edge at 700, so it is hidden.
  Click({200, 650});
  MovePointer({200, 950});
  Send(WheelTurned{-50});
  // At the end the offset is 700: 250 + 700 = 950, which is row 9.
  Click({200, 750});
  Send(WheelTurned{50});
  Click({200, 950});
  EXPECT_EQ(clicked, (std::vector{9, 0}));
}

TEST_F(ScrollViewTest, ADragScrollsInsteadOfClickingButAnUnsteadyClickCounts) {
  // Five units are still a click, on row 2, and do not scroll; the 150 of the next drag scroll and
  // click nothing.
  Drag({200, 750}, {200, 755});
  Drag({200, 750}, {200, 900});
  EXPECT_EQ(view->Offset(), 150);
  EXPECT_EQ(clicked, std::vector{2});
}

TEST_F(ScrollViewTest, TheThumbFollowsThePointer) {
  const Vec2 thumb = view->Thumb->GetNode().WorldCenter();
  Drag(thumb, thumb - Vec2{0, 105});
  // A thumb of 90 in a track of 300 has 210 to travel, so 105 is half of that, and half of 700 is
  // 350.
  EXPECT_NEAR(view->Offset(), 350, 0.1);
  EXPECT_NEAR(view->Thumb->GetNode().WorldCenter().Y, thumb.Y - 105, 0.1);
}

TEST_F(ScrollViewTest, ComesBackWhenTheContentShrinks) {
  view->ScrollTo(700);
  // Destroyed rows stay until the end of the frame, so the list can be walked meanwhile.
  for (const auto& row : view->Content->Children()) row->Destroy();
  RunFrames(2);
  EXPECT_EQ(view->Offset(), 0);
  EXPECT_FALSE(view->Thumb->IsActiveAndEnabled());
}

}  // namespace
}  // namespace baize
