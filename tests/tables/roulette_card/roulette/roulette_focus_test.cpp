/*
 * Follows the wheel and the betting layout as they make room for each other. A first stake shrinks
 * the wheel away and enlarges the layout, a reveal enlarges the wheel instead, and both must come
 * back to exactly where they began. The tests wait out each motion before they measure, and the
 * motion switch, which is kept in the settings, turns all of this off. The last test covers the
 * sliding component by itself, without a table.
 */
#include <functional>

#include "engine/core/settings.h"
#include "engine/scene/scenes.h"
#include "tests/tables/roulette_card/roulette/roulette_fixture.h"

namespace baize {
namespace {

class RouletteFocusTest : public RouletteFixture {
 protected:
  static Node& Wheel() { return *Focus().ZoomTarget; }
  static Node& Layout() { return *Focus().Panels[0].Panel; }

  void ExpectAtRest() const {
    EXPECT_FALSE(Focus().Collapsed);
    EXPECT_EQ(Wheel().Scale, (Vec2{1, 1}));
    EXPECT_EQ(Layout().WorldTransform().Scale(), (Vec2{1, 1}));
    for (const auto& [node, home] : {std::pair(&Wheel(), wheel_home_), std::pair(&Layout(), layout_home_)}) {
      EXPECT_NEAR(node->WorldPosition().X, home.X, 0.01);
      EXPECT_NEAR(node->WorldPosition().Y, home.Y, 0.01);
    }
    EXPECT_FALSE(Focus().Backdrop->GetNode().IsActiveSelf());
  }

  // Taken while the fixture is being built, after the base has opened the scene and before any
  // stake has moved a panel. Later readings could record a displaced position as home.
  const Vec2 wheel_home_ = Wheel().WorldPosition();
  const Vec2 layout_home_ = Layout().WorldPosition();
};

TEST_F(RouletteFocusTest, AStakeEnlargesTheLayoutUntilTheStakingIsOver) {
  const std::pair<const char*, std::function<void()>> endings[] = {
      {"clear", [&] { Click(*View().ClearButton); }},
      {"confirm", [&] { Click(*View().ConfirmButton); }},
      {"undo, then the close",
       [&] {
         // Undoing the only stake does not bring the wheel back, since the player may stake again.
         // The close of betting does.
         ClickAndWait(*View().UndoButton, 1);
         EXPECT_TRUE(Focus().Collapsed);
         EXPECT_TRUE(RunUntilPhase(RoundPhase::Closed));
       }},
      {"motion off", [&] { Click(*Focus().ToggleButton); }},
  };
  for (const auto& [name, end_staking] : endings) {
    SCOPED_TRACE(name);
    // The undo case runs on until betting closes, so the next case has to wait for a new round.
    ASSERT_TRUE(RunUntil([] { return Table().BetsOpen(); }, 80));
    Stake("5");
    EXPECT_EQ(Wheel().Scale, Vec2{});
    EXPECT_NEAR(Layout().WorldCenter().X, kCanvasSize.X / 2, 0.01);
    EXPECT_NEAR(Layout().WorldTransform().Scale().X, 1.07, 0.001);
    end_staking();
    RunSeconds(0.8);
    ExpectAtRest();
  }
}

TEST_F(RouletteFocusTest, ARevealZoomsFromTheEnlargedLayoutAndPutsEverythingBack) {
  Stake("5");
  // Called directly, so the zoom starts while the layout is still enlarged and the stake is
  // unconfirmed.
  Focus().ZoomIn();
  RunSeconds(1.1);
  EXPECT_EQ(Wheel().Scale, (Vec2{2, 2}));
  EXPECT_EQ(Wheel().WorldPosition(), kCanvasSize * 0.5f);
  // The click lands on the backdrop and not on the button, so the stake of 1 is still there.
  Click(*View().ClearButton);
  EXPECT_EQ(ShownStakeTotal(), "1") << "the backdrop takes the pointer";

  Focus().ZoomOut();
  RunSeconds(1.1);
  ExpectAtRest();
}

TEST_F(RouletteFocusTest, TheMotionSwitchAndBackWorkDuringAZoomedReveal) {
  ASSERT_TRUE(RunUntilPhase(RoundPhase::Revealing));
  RunSeconds(1.1);
  // Switching motion off in mid-zoom must not strand the wheel: the zoom already under way is
  // still undone when betting opens.
  Click(*Focus().ToggleButton);
  EXPECT_FALSE(Focus().FocusEnabled);
  ASSERT_TRUE(RunUntilPhase(RoundPhase::Betting));
  RunSeconds(1.1);
  ExpectAtRest();

  Click(*Focus().ToggleButton);
  ASSERT_TRUE(RunUntilPhase(RoundPhase::Revealing));
  RunSeconds(1.1);
  ClickAndWait(*View().BackButton);
  EXPECT_EQ(Scenes::ActiveName(), kLobbyScene);
}

TEST_F(RouletteFocusTest, MotionStaysOffOnTheNextVisit) {
  Click(*Focus().ToggleButton);
  EXPECT_EQ(Settings::GetText("roulette_motion"), "0");
  OpenScene(kRouletteScene);
  EXPECT_EQ(Focus().ToggleLabel->Content, "Motion: Off");
  EXPECT_FALSE(Focus().CollapseButton->GetNode().IsActiveSelf());
  Stake("5");
  ExpectAtRest();
  ASSERT_TRUE(RunUntilPhase(RoundPhase::Revealing));
  RunSeconds(2);
  ExpectAtRest();
}

using PanelSlideLayoutTest = EngineFixture;

TEST_F(PanelSlideLayoutTest, ObjectsSlideToTheChosenTargetsAndHomeAgain) {
  const auto node_at = [](float x) -> Node& {
    Node& node = Node::Create("Object");
    node.SetWorldPosition({x, 0});
    return node;
  };
  PanelSlideLayout& slide = Node::Create("Slide").Add<PanelSlideLayout>();
  slide.First = node_at(1);
  slide.FirstTarget = node_at(10);
  slide.FirstAltTarget = node_at(100);
  slide.Third = node_at(3);
  slide.ThirdTarget = node_at(30);
  const auto expect_after = [&](bool expanded, float first, float third) {
    slide.SetExpanded(expanded);
    RunSeconds(0.6);
    EXPECT_EQ(slide.First->WorldPosition().X, first);
    EXPECT_EQ(slide.Third->WorldPosition().X, third);
  };
  expect_after(true, 10, 30);
  slide.UseAltTargets = true;
  // Already expanded, so the changed flag moves nothing. It takes effect at the next expansion,
  // after the way home.
  expect_after(true, 10, 30);
  expect_after(false, 1, 3);
  // The third object was given no alternative target and goes to its usual one. The second was
  // never set and is passed over.
  expect_after(true, 100, 30);
}

}  // namespace
}  // namespace baize
