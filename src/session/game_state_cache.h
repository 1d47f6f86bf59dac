// Asks for a game's state before its table opens, and keeps the last known state to show while a table loads.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/routines/task.h"
#include "session/records.h"

namespace baize {

class GameStateCache {
 public:
  // Starts the request, unless the pending one is for this game and less than three seconds old.
  static void Prefetch(std::string_view game_id);
  // Prefetches, then hands the pending request over. There may be none when signed out or when the id is empty.
  static std::optional<Task<GameState>> TakePending(std::string_view game_id);

  // Null unless the one cached state is this game's. A table that is left writes back through the pointer.
  static std::shared_ptr<GameState> GetCached(std::string_view game_id);
  static void SetCached(std::string_view game_id, const std::optional<GameState>& state);

  // Forgets everything, also the replies that are still on their way.
  static void Clear();
};

}  // namespace baize
