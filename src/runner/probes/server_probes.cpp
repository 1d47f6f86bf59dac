/*
 * Finds a table's configuration by its GameKey and uses the id in it to request the game's state.
 */
#include "runner/probes/server_probes.h"

#include <stdexcept>

#include "session/api_client.h"
#include "session/game_session.h"

namespace baize::runner {

std::string GameIdOf(const GameTestCase& table) {
  const std::optional<GameConfig> config = GameSession::FindConfig(table.GameKey);
  if (!config) throw std::runtime_error(fmt::format("the server offers no game \"{}\"", table.GameKey));
  return config->Id;
}

// Not a coroutine itself: GameIdOf runs during the call, so an unknown game throws here, before a
// request is made.
Task<GameState> FetchGameState(const GameTestCase& table) {
  return ApiClient::Get<GameState>(StatePath(GameIdOf(table)));
}

}  // namespace baize::runner
