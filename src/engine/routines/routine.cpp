/*
 * Hands a routine's frame to a fiber that the scheduler keeps; the handle holds it weakly, so it
 * tests false once the fiber is gone.
 */
#include "engine/routines/routine.h"

#include "engine/engine.h"

namespace baize {

RoutineHandle RoutineHandle::Start(const Object& owner, Routine routine) {
  const Routine::Handle frame = routine.Release();
  const auto fiber = std::make_shared<Fiber>(owner, frame, frame.promise());
  // Joins the list before its first step, ahead of routines it starts.
  AppState<FiberScheduler>().Add(fiber);
  fiber->Step();
  RoutineHandle handle;
  handle.fiber_ = fiber;
  return handle;
}

RoutineHandle::operator bool() const {
  const auto fiber = fiber_.lock();
  return fiber && fiber->IsRunning();
}

void RoutineHandle::Stop() const {
  if (const auto fiber = fiber_.lock()) fiber->Stop();
}

}  // namespace baize
