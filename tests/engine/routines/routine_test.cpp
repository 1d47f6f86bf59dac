/*
 * Checks coroutines that belong to a component and go on frame by frame. A test starts one on an
 * owner, runs frames or seconds, and then looks at the handle, the step count or the log. The
 * tests cover how a routine ends, what a nested one hands back to its caller, and which clock its
 * waits follow.
 */
#include "engine/routines/routine.h"

#include <stdexcept>

#include "engine/scene/node.h"
#include "tests/support/app_fixture.h"

namespace baize {
namespace {

class RoutineTest : public EngineFixture {
 protected:
  Component& NewOwner() { return Node::Create("Owner").Add<Component>(); }

  Routine CountForever() {
    // The copy lives in the coroutine's frame, so Token's count falls back to 1 once that frame is
    // destroyed.
    const std::shared_ptr<int> local = Token;
    // The wait comes before the increment, so Steps counts how often the routine was resumed.
    for (;; ++Steps) co_await NextFrame();
  }
  Routine Nest(int depth) {
    if (depth == 0) co_await CountForever();
    if (depth > 0) co_await Nest(depth - 1);
  }

  int Steps = 0;
  // Shows whether a routine's locals are still there.
  std::shared_ptr<int> Token = std::make_shared<int>();
};

TEST_F(RoutineTest, EndsWithItsOwnerAndReleasesItsLocalsAtEveryDepth) {
  Component& owner = NewOwner();
  // Nest(3) puts four nested routines above CountForever, and the owner's end has to unwind the
  // whole chain.
  const RoutineHandle handle = owner.StartRoutine(Nest(3));
  RunFrames(2);
  EXPECT_EQ(Steps, 2);
  EXPECT_EQ(Token.use_count(), 2);

  owner.GetNode().Destroy();
  RunFrames(5);
  EXPECT_EQ(Steps, 3) << "it has its step in the frame at whose end the owner goes";
  EXPECT_FALSE(handle);
  EXPECT_EQ(Token.use_count(), 1);
}

TEST_F(RoutineTest, MayStopItselfOrDestroyItsOwnerInMidStep) {
  RoutineHandle handle;
  // The lambda needs a name because a coroutine uses the captures of its closure, which must
  // outlive it. The action is a parameter and is kept in the coroutine itself.
  const auto act_and_go_on = [this](std::function<void()> act) -> Routine {
    // This wait lets StartRoutine return first, so the handle is assigned before the action stops
    // it.
    co_await NextFrame();
    act();
    ++Steps;
    co_await NextFrame();
    ADD_FAILURE() << "The routine went on";
  };
  handle = NewOwner().StartRoutine(act_and_go_on([&] { handle.Stop(); }));
  Component& doomed = NewOwner();
  doomed.StartRoutine(act_and_go_on([&] { doomed.GetNode().Destroy(); }));
  RunFrames(4);
  // Both routines still ran on to their next wait after the action, giving one step each.
  EXPECT_EQ(Steps, 2);
}

TEST_F(RoutineTest, ResultsAndExceptionsReachTheCallerAndAnUncaughtOneEndsOnlyItsRoutine) {
  const auto half = [](int number) -> RoutineOf<int> {
    if (number % 2) throw std::runtime_error("odd");
    co_return number / 2;
  };
  int sum = 0;
  const auto caller = [&]() -> Routine {
    // So many routines that end without a wait would exhaust the stack if each resumed the next.
    for (int i = 0; i < 200000; ++i) sum += co_await half(2);
    // half(1) throws, which ends the caller here; the sum keeps its 200000 times 1.
    sum += co_await half(1);
    ADD_FAILURE() << "The exception was lost";
  };
  Component& owner = NewOwner();
  owner.StartRoutine(CountForever());
  owner.StartRoutine(caller());
  RunFrames(3);
  EXPECT_EQ(sum, 200000);
  // The counting routine has the same owner and goes on, while the log holds the one exception.
  EXPECT_EQ(Steps, 3);
  EXPECT_EQ(Device.Log.TakeExceptions().size(), 1u);
}

TEST_F(RoutineTest, GameSecondsFollowTheTimeScaleAndRealSecondsDoNot) {
  const auto wait = [](TimeBase base) -> Routine {
    if (base == TimeBase::Game) co_await Seconds(1);
    if (base == TimeBase::Real) co_await RealSeconds(1);
  };
  // At half speed 1.05 s bring 0.525 game seconds, so only the real wait is over. After 2.05 s it
  // is 1.025, and the other ends too.
  Time::SetScale(0.5f);
  const RoutineHandle game = NewOwner().StartRoutine(wait(TimeBase::Game));
  const RoutineHandle real = NewOwner().StartRoutine(wait(TimeBase::Real));
  RunSeconds(1.05);
  EXPECT_TRUE(game);
  EXPECT_FALSE(real);
  RunSeconds(1);
  EXPECT_FALSE(game);
}

TEST_F(RoutineTest, UntilSaysWhetherTheConditionOrTheTimeEndedIt) {
  const Task<int> task;
  std::vector<bool> held;
  const auto waits = [&]() -> Routine {
    held.push_back(co_await Until([&] { return task.IsCompleted(); }, 0.5));
    // The task separates the two waits: the first runs out after 0.5 s, and the second begins once
    // the result is there, so its condition holds at once.
    co_await task;
    held.push_back(co_await Until([&] { return task.Result() == 7; }, 0.5));
  };
  NewOwner().StartRoutine(waits());
  RunSeconds(2);
  task.Succeed(7);
  RunFrames();
  EXPECT_EQ(held, (std::vector{false, true}));
}

}  // namespace
}  // namespace baize
