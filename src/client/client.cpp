/*
 * Ties each scene name to the function that builds that scene, then starts an engine off with the
 * boot scene and two load steps. Scenes are asked for by name, so registration comes before the
 * load.
 */
#include "client/client.h"

#include "engine/engine.h"
#include "engine/scene/scenes.h"
#include "runner/ui_test_director.h"
#include "screens/boot/boot_scene.h"
#include "screens/lobby/lobby_scene.h"
#include "screens/login/login_scene.h"
#include "screens/window/window_mode_controller.h"
#include "session/scene_names.h"
#include "tables/number_digit/digit/digit_scene.h"
#include "tables/number_digit/number/number_scene.h"
#include "tables/roulette_card/card/card_scene.h"
#include "tables/roulette_card/roulette/roulette_scene.h"

namespace baize {

void RegisterScenes() {
  Scenes::Register(kBootScene, BuildBootScene);
  Scenes::Register(kLoginScene, BuildLoginScene);
  Scenes::Register(kDigitScene, BuildDigitScene);
  Scenes::Register(kNumberScene, BuildNumberScene);
  Scenes::Register(kLobbyScene, BuildLobbyScene);
  Scenes::Register(kCardScene, BuildCardScene);
  Scenes::Register(kRouletteScene, BuildRouletteScene);
}

void StartClient(Engine& engine) {
  RegisterScenes();
  Scenes::Load(kBootScene);
  // The steps can still be added after the call to Load, because the scene itself is loaded in the
  // first frame.
  engine.AddLoadStep(WindowModeController::Bootstrap);
  engine.AddLoadStep(UiTestDirector::Bootstrap);
}

}  // namespace baize
