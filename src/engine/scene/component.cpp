/*
 * Turns changes in the enabled flag, the node's activity and the life stage into OnEnable and
 * OnDisable, and remembers started routines so they can be stopped together.
 */
#include "engine/scene/component.h"

#include "engine/engine.h"
#include "engine/scene/node.h"
#include "engine/scene/stage.h"

namespace baize {

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  FollowActivity();
}

bool Component::IsActiveAndEnabled() const { return enabled_ && node_->IsActiveInHierarchy(); }

RoutineHandle Component::StartRoutine(Routine routine) {
  const RoutineHandle handle = RoutineHandle::Start(*this, std::move(routine));
  // Forgets finished routines, so the list stays short.
  std::erase_if(routines_, [](const RoutineHandle& earlier) { return !earlier; });
  routines_.push_back(handle);
  return handle;
}

void Component::StopAllRoutines() {
  for (const RoutineHandle& routine : std::exchange(routines_, {})) routine.Stop();
}

void Component::FollowActivity() {
  const bool active = life_ == Life::Awake && IsActiveAndEnabled();
  // The new state is stored before the handler runs, so a repeated call does nothing.
  if (active == std::exchange(was_active_, active)) return;
  if (active) AppState<Stage>().NoteActivation();
  RunGuarded([&] { active ? OnEnable() : OnDisable(); });
}

}  // namespace baize
