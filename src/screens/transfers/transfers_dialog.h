// Builds the lobby's second panel, with the incoming and the outgoing transfers.
#pragma once

#include "screens/lobby/lobby_screen.h"

namespace baize {

void AddTransfersDialog(Node& canvas, LobbyScreen& lobby);

}  // namespace baize
