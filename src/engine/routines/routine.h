// Coroutines that run on the main thread, a step each frame, for as long as their owner lives.
#pragma once

#include <coroutine>
#include <memory>
#include <optional>
#include <utility>

#include "engine/routines/fiber.h"
#include "engine/routines/wait.h"

namespace baize {

template <typename T>
struct RoutineResult {
  void return_value(T value) { Value = std::move(value); }
  T Take() { return std::move(*Value); }

  std::optional<T> Value;
};

template <>
struct RoutineResult<void> {
  void return_void() {}
  void Take() {}
};

// Does nothing until it is started, or awaited by another routine, which then receives its result or its exception.
// It outlives the call that made it, so it takes its parameters by value.
template <typename T>
class [[nodiscard]] RoutineOf {
 public:
  struct promise_type : RoutinePromise, RoutineResult<T> {
    RoutineOf get_return_object() { return RoutineOf(Handle::from_promise(*this)); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  RoutineOf(RoutineOf&& other) noexcept : handle_(other.Release()) {}
  ~RoutineOf() {
    if (handle_) handle_.destroy();
  }

  Handle Release() { return std::exchange(handle_, nullptr); }

  bool await_ready() const { return false; }
  template <typename Promise>
  void await_suspend(std::coroutine_handle<Promise> caller) {
    handle_.promise().Host = caller.promise().Host;
    handle_.promise().Caller = caller;
    handle_.promise().Host->ContinueWith(handle_);
  }
  T await_resume() {
    if (handle_.promise().Error) std::rethrow_exception(handle_.promise().Error);
    return handle_.promise().Take();
  }

 private:
  explicit RoutineOf(Handle handle) : handle_(handle) {}

  Handle handle_;
};

using Routine = RoutineOf<void>;

// Tests true while its routine runs. Dropping it stops nothing.
class RoutineHandle {
 public:
  // Runs the routine up to its first wait. Components use Component::StartRoutine.
  static RoutineHandle Start(const Object& owner, Routine routine);

  explicit operator bool() const;
  void Stop() const;

 private:
  std::weak_ptr<Fiber> fiber_;
};

}  // namespace baize
