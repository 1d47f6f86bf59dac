// The machinery under routines: a started routine, with those nested in it, and the scheduler that resumes it.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace baize {

class Fiber;
class Wait;

// What the promises of all routines have in common.
struct RoutinePromise {
  // Hands the fiber back to the routine that waits for this one.
  struct ReturnToCaller : std::suspend_always {
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> finished) const noexcept {
      finished.promise().ResumeCaller();
    }
  };

  std::suspend_always initial_suspend() const noexcept { return {}; }
  ReturnToCaller final_suspend() const noexcept { return {}; }
  void unhandled_exception() { Error = std::current_exception(); }

  void ResumeCaller() const noexcept;

  Fiber* Host = nullptr;
  std::coroutine_handle<> Caller;
  std::exception_ptr Error;
};

class Fiber {
 public:
  // Takes over the outermost routine's frame.
  Fiber(const Object& owner, std::coroutine_handle<> outermost, RoutinePromise& promise);
  Fiber(const Fiber&) = delete;
  Fiber& operator=(const Fiber&) = delete;
  ~Fiber() { Release(); }

  // Runs on to the next wait if the present one is over.
  void Step();
  // A fiber that stops itself still runs on to its next wait.
  void Stop();
  bool IsRunning() const { return !stopped_ && owner_; }

  // For awaiters: which routine goes on next, and after which wait. No routine means that the fiber is done.
  void ContinueWith(std::coroutine_handle<> next, Wait* wait = nullptr) noexcept;

 private:
  bool MayResume() const;
  void Release();

  Ref<const Object> owner_;
  std::coroutine_handle<> outermost_;
  RoutinePromise& promise_;
  std::coroutine_handle<> next_;
  Wait* wait_ = nullptr;
  std::uint64_t wait_frame_ = 0;
  bool stepping_ = false;
  bool stopped_ = false;
};

class FiberScheduler {
 public:
  void Add(std::shared_ptr<Fiber> fiber) { fibers_.push_back(std::move(fiber)); }
  void StepAll();
  void StopAll();

 private:
  std::vector<std::shared_ptr<Fiber>> fibers_;
};

}  // namespace baize
