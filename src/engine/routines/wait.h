// What a routine can wait for: frames, time, a condition or a task.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <limits>
#include <type_traits>

#include "engine/core/time.h"
#include "engine/routines/fiber.h"
#include "engine/routines/task.h"

namespace baize {

// Over when its condition holds or its time has passed. A routine that had to wait goes on in a later frame.
class [[nodiscard]] Wait {
 public:
  Wait(std::function<bool()> condition, double seconds, TimeBase base);

  bool IsOver();

  bool await_ready() { return ConditionHolds(); }
  template <typename Promise>
  void await_suspend(std::coroutine_handle<Promise> waiting) {
    waiting.promise().Host->ContinueWith(waiting, this);
  }
  // Whether it was the condition that ended the wait. What the condition threw is thrown here, in the routine.
  bool await_resume() const;

 private:
  bool ConditionHolds();

  std::function<bool()> condition_;
  TimeBase base_;
  double deadline_;
  bool condition_held_ = false;
  std::exception_ptr error_;
};

Wait NextFrame();
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);

// Tests the condition at once and then every frame, for at most the given game seconds. Gives false on a time-out.
template <typename Condition>
Wait Until(Condition&& condition, double seconds = std::numeric_limits<double>::infinity()) {
  static_assert(std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<Condition>,
                "GCC 12 destroys such a temporary twice in a co_await: capture by reference, or name it first");
  return Wait(std::forward<Condition>(condition), seconds, TimeBase::Game);
}

template <typename T>
Wait operator co_await(const Task<T>& task) {
  const auto completed = [task] { return task.IsCompleted(); };
  return Until(completed);
}

}  // namespace baize
