#include "engine/routines/fiber.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/routines/wait.h"

namespace baize {

void RoutinePromise::ResumeCaller() const noexcept { Host->ContinueWith(Caller); }

Fiber::Fiber(const Object& owner, std::coroutine_handle<> outermost, RoutinePromise& promise)
    : owner_(owner), outermost_(outermost), promise_(promise), next_(outermost) {
  promise_.Host = this;
}

void Fiber::Step() {
  stepping_ = true;
  try {
    // Nested routines take turns from this loop, so no depth or number of them can exhaust the stack.
    while (IsRunning() && next_ && MayResume()) next_.resume();
    if (!next_ && outermost_ && promise_.Error) std::rethrow_exception(promise_.Error);
  } catch (const std::exception& error) {
    Log::Exception(error);
    stopped_ = true;
  }
  stepping_ = false;
  if (!next_ || !IsRunning()) Stop();
}

void Fiber::Stop() {
  stopped_ = true;
  if (!stepping_) Release();
}

void Fiber::ContinueWith(std::coroutine_handle<> next, Wait* wait) noexcept {
  next_ = next;
  wait_ = wait;
  if (wait) wait_frame_ = Time::FrameCount();
}

bool Fiber::MayResume() const { return !wait_ || (Time::FrameCount() > wait_frame_ && wait_->IsOver()); }

// Each frame owns the routine it waits for, so the outermost takes all the others with it.
void Fiber::Release() {
  if (outermost_) std::exchange(outermost_, nullptr).destroy();
}

void FiberScheduler::StepAll() {
  // Routines start further routines, so the list may grow and move meanwhile.
  for (std::size_t i = 0; i < fibers_.size(); ++i) fibers_[i]->Step();
  std::erase_if(fibers_, [](const auto& fiber) { return !fiber->IsRunning(); });
}

void FiberScheduler::StopAll() {
  for (const auto& fiber : std::exchange(fibers_, {})) fiber->Stop();
}

}  // namespace baize
