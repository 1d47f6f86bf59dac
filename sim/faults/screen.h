// What is in front of the player: the login screen, the lobby, a table, or none of them while the client starts.
#pragma once

#include <optional>
#include <vector>

#include "devserver/house/money.h"
#include "screens/lobby/lobby_screen.h"
#include "screens/login/login_screen.h"
#include "tables/common/round_controller.h"

namespace baize::faults {

struct Screen {
  Ref<LoginScreen> Login;
  Ref<LobbyScreen> Lobby;
  Ref<RoundController> Table;
  Ref<GameView> View;
  Ref<BetBoard> Board;
  std::vector<Ref<BetTarget>> Targets;
  // Goes up with every new scene.
  int Visit = 0;

  // Finds the parts of a new scene. Call it after every frame.
  void Follow();

  // As read from the texts. A table's balance is given with the pending stakes that it has taken off; it is nothing
  // where no balance shows.
  std::optional<house::Cents> Balance() const;
  house::Cents Winnings() const;
  house::Cents StakeTotal() const;
};

house::Cents InCents(double amount);

}  // namespace baize::faults
