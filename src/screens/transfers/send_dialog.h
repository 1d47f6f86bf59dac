// Builds the lobby's first panel, with the form that sends money.
#pragma once

#include "screens/lobby/lobby_screen.h"

namespace baize {

void AddSendDialog(Node& canvas, LobbyScreen& lobby);

}  // namespace baize
