/*
 * Creates a persistent node whose start routine awaits an empty routine and then destroys the
 * node.
 */
#include "screens/boot/persistent_boot_object.h"

#include "engine/scene/node.h"

namespace baize {

PersistentBootObject& PersistentBootObject::Create() {
  return Node::CreatePersistent("BootObject").Add<PersistentBootObject>();
}

// The base must be named, because this class's own StartRoutine hides the inherited one.
void PersistentBootObject::Start() { Component::StartRoutine(StartRoutine()); }

Routine PersistentBootObject::StartRoutine() {
  co_await EmptyRoutine();
  GetNode().Destroy();
}

Routine PersistentBootObject::EmptyRoutine() { co_return; }

}  // namespace baize
