// Builds the lobby.
#pragma once

namespace baize {

void BuildLobbyScene();

}  // namespace baize
