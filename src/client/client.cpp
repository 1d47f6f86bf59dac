#include "client/client.h"

#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "session/scene_names.h"

namespace baize {

void RegisterScenes() {
  Scenes::Register(kBootScene, [] {});
}

void StartClient(Engine& engine) {
  RegisterScenes();
  Scenes::Load(kBootScene);
  engine.AddLoadStep([] {});
}

}  // namespace baize
