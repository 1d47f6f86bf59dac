/*
 * Checks where tweens leave a node when they finish or are killed, and at what scale pictures are
 * drawn while one runs.
 */
#include "engine/tween/tween.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "tests/support/app_fixture.h"

namespace baize {
namespace {

using TweenTest = EngineFixture;

TEST_F(TweenTest, EndsExactlyOnItsTargetAndAKilledOneStaysWhereItIs) {
  Node& parent = Node::Create("Parent");
  parent.Scale = {2, 2};
  Node& arriving = parent.AddChild("Arriving");
  Node& killed = parent.AddChild("Killed");
  // The target is a place in the world, reached exactly although the parent doubles everything
  // below it. The handler starts another tween on the same node, which must run although the first
  // is just ending.
  Tween::Move(arriving, {100, 200}, 1).OnComplete([&] { Tween::Scale(arriving, {3, 3}, 0.2f); });
  Tween::Scale(killed, {0, 0}, 1).SetEase(Ease::Linear).OnComplete([] { ADD_FAILURE() << "It completed"; });
  RunSeconds(0.5);
  Tween::Kill(killed);
  RunSeconds(1);
  EXPECT_EQ(arriving.WorldPosition(), (Vec2{100, 200}));
  EXPECT_EQ(arriving.Scale, (Vec2{3, 3}));
  // Halfway through a linear second from 1 to 0.
  EXPECT_NEAR(killed.Scale.X, 0.5, 0.02);
}

TEST_F(TweenTest, PicturesAreRasterisedAtOneScaleThroughoutAScaleTween) {
  Node& canvas = Node::Create("Canvas");
  canvas.Add<Canvas>();
  canvas.AddChild("Picture").Add<Image>();
  Tween::Scale(canvas, {2, 2}, 0.2f);
  for (int i = 0; i < 20; ++i) {
    RunFrames();
    DrawList frame;
    Canvas::Compose(frame);
    // The canvas is still growing from 1 to 2 in the first frames, yet the picture already has the
    // scale at which the tween ends.
    EXPECT_EQ(frame.at(0).RasterScale, (Vec2{2, 2}));
  }
}

}  // namespace
}  // namespace baize
