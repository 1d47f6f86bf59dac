// The scenarios that play in the lobby.
#pragma once

#include <string>

#include "engine/routines/routine.h"

namespace baize {
class LobbyScreen;
}

namespace baize::runner {

// Every tile looks ready, the intro blinks, and only a game's tile leaves the lobby. Ends at the digit table.
Routine LobbyTilesRoutine();

// The intro blinks until the player has opened a panel or a game, and then stays solid.
Routine LobbyIntroBlinkRoutine();

// Opens the transfer form, checks what its fields accept, and closes it without sending anything.
Routine NumericFormRoutine(Ref<LobbyScreen> lobby, std::string label);

}  // namespace baize::runner
