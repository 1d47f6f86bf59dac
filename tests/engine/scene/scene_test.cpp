/*
 * Checks the life of nodes and components through the engine fixture: when they wake, start,
 * update and end, and what goes with a scene that is left. The tests record what happens in a
 * diary or a counter, run some frames, then compare the whole record, so a call too many fails as
 * surely as a missing one. The later tests cover events, reparenting and cloning.
 */
#include <gmock/gmock.h>

#include <stdexcept>

#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "engine/tween/tween.h"
#include "engine/ui/toggle.h"
#include "tests/support/app_fixture.h"

namespace baize {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

class Diarist final : public Component, public Updatable {
 public:
  explicit Diarist(Diary& diary) : diary_(diary) {}

  void Awake() override { Note("wakes"); }
  void Start() override { Note("starts"); }
  void Update() override { Note("updates"); }
  void OnDestroy() override { Note("ends"); }

 private:
  void Note(const std::string& what) { diary_.push_back(GetNode().Name + ' ' + what); }

  Diary& diary_;
};

using SceneTest = EngineFixture;

TEST_F(SceneTest, AllWakeBeforeAnyStartsAndTheHiddenStartWhenShown) {
  Diary diary;
  Scenes::Register("Room", [&] {
    for (const char* name : {"a", "b", "hidden"}) Node::Create(name).Add<Diarist>(diary);
    // The node was active when it got its component, so it has already woken; hiding it holds back
    // the start alone.
    FindNode("hidden")->SetActive(false);
  });
  Scenes::Load("Room");
  RunFrames();
  // Taking the diary out empties it, so the second expectation covers the second frame only.
  EXPECT_THAT(std::exchange(diary, {}), ElementsAre("a wakes", "b wakes", "hidden wakes", "a starts", "b starts"));

  // Destruction waits for the end of the frame: "a" still updates once before it ends.
  FindNode("a")->Destroy();
  FindNode("b")->SetActive(false);
  // By now "b" is inactive too and is found as well, hence the last match.
  FindComponents<Diarist>(Search::IncludeInactive).back()->GetNode().SetActive(true);
  RunFrames();
  EXPECT_THAT(diary, ElementsAre("hidden starts", "a updates", "hidden updates", "a ends"));
  // The nodes still alive refer to the local diary and write to it when they end, so the engine
  // quits while it exists.
  Quit();
}

TEST_F(SceneTest, LeavingASceneEndsItsRoutinesTweensAndSubscriptionsButNotThePersistent) {
  Event<> event;
  int calls = 0;
  // The coroutine reaches the counter through this closure, which therefore has a name and
  // outlives it.
  const auto later = [&]() -> Routine {
    co_await Seconds(1);
    ++calls;
  };
  const auto occupy = [&](Node& node) {
    node.Add<Component>().StartRoutine(later());
    Tween::Move(node, {5, 5}, 1).OnComplete([&] { ++calls; });
    event.Subscribe(node, [&] { ++calls; });
  };
  const Ref<Node> passing = Node::Create("Passing").AddChild("Child");
  occupy(*passing);
  occupy(Node::CreatePersistent("Lasting"));

  Scenes::Register("Next", [] {});
  const Task<std::string> arrival = Scenes::LoadAsync("Next");
  RunSeconds(2);
  event.Raise();
  EXPECT_EQ(arrival.Result(), "Next");
  // Two nodes with three callbacks each could give 6; the persistent node's routine, tween and
  // subscription give 3.
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(passing);
  EXPECT_THROW(passing->Path(), std::logic_error);
}

TEST_F(SceneTest, AHandlerThatThrowsOrUnsubscribesAnotherDoesNotDisturbTheRest) {
  Event<int> event;
  Node& first = Node::Create("First");
  Node& second = Node::Create("Second");
  int received = 0;
  // Handlers run in order of subscription: this one removes the second and throws, and the third
  // must still get the 4. The exception ends up in the log, not with the caller of Raise.
  event.Subscribe(first, [&](int) {
    event.Unsubscribe(second);
    throw std::runtime_error("handler");
  });
  event.Subscribe(second, [](int) { ADD_FAILURE() << "It had been unsubscribed"; });
  event.Subscribe(first, [&](int value) { received = value; });
  event.Raise(4);
  EXPECT_EQ(received, 4);
  EXPECT_EQ(Device.Log.TakeExceptions().size(), 1u);
}

TEST_F(SceneTest, ReparentingKeepsThePlaceInTheWorldWhenAskedTo) {
  Node& child = Node::Create("Home").AddChild("Child", {100, 200, 40, 20});
  // A place is measured downwards from the top left, the world upwards, and the position is the
  // middle: 100 + 40 / 2 = 120, and 200 + 20 / 2 = 210 below the top.
  EXPECT_EQ(child.WorldPosition(), (Vec2{120, kCanvasSize.Y - 210}));

  Node& turned = Node::Create("Other").AddChild("Turned", {500, 500, 300, 100});
  turned.Scale = {2, 2};
  turned.Rotation = 90;
  // The new parent is doubled and turned a quarter, so the child's own scale and rotation must
  // undo both.
  child.SetParent(turned, Keep::WorldPlace);
  const Rect bounds = child.WorldTransform().MapBounds(child.LocalRect());
  EXPECT_NEAR(bounds.X, 100, 0.01);
  EXPECT_NEAR(bounds.Y, kCanvasSize.Y - 220, 0.01);
  EXPECT_NEAR(bounds.Width, 40, 0.01);
  EXPECT_EQ(FindNode("Turned/Child"), &child);
  // A node under its own child would make a cycle.
  EXPECT_THROW(turned.SetParent(child, Keep::LocalPlace), std::logic_error);
}

TEST_F(SceneTest, AClonePointsAtItsOwnPartsAndHasNoSubscribers) {
  Node& original = Node::Create("Template");
  Toggle& toggle = original.Add<Toggle>();
  toggle.Mark = original.AddChild("Mark");
  toggle.Changed.Subscribe(original, [](bool) { ADD_FAILURE() << "The template's handler ran"; });

  Node& copy = original.CloneInto(Node::Create("List"));
  RunFrames();
  // Were the copy's Mark still the template's, the wrong mark would light up here.
  copy.Get<Toggle>()->SetOn(true);
  EXPECT_TRUE(copy.FindChild("Mark")->IsActiveSelf());
  EXPECT_FALSE(toggle.Mark->IsActiveSelf());
}

}  // namespace
}  // namespace baize
