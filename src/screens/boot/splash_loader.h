// Keeps the splash up while it asks the server whether a stored session still holds, then leaves for lobby or login.
#pragma once

#include <string>

#include "engine/scene/component.h"
#include "session/scene_names.h"

namespace baize {

class SplashLoader final : public Component {
 public:
  std::string LoginSceneName{kLoginScene};
  // Real time, in which the check of the session is included.
  float MinSplashSeconds = 4;
  std::string LobbySceneName{kLobbyScene};

  void Start() override { StartRoutine(BootRoutine()); }

 private:
  Routine BootRoutine();
};

}  // namespace baize
