/*
 * Holds one pending request and one cached state in an application-wide StateCache, each for a
 * single game at a time. Prefetch sends a request whose reply syncs the server clock and fills the
 * cache, and TakePending hands that same task to the caller. Clear raises a generation number, and
 * a reply that was asked for under an earlier number is dropped.
 */
#include "session/game_state_cache.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/time.h"
#include "engine/engine.h"
#include "session/api_client.h"
#include "session/game_session.h"
#include "session/server_clock.h"

namespace baize {
namespace {

constexpr double kFreshSeconds = 3;

struct StateCache {
  std::optional<Task<GameState>> PendingRequest;
  std::string PendingGameId;
  double RequestTime = 0;
  std::shared_ptr<GameState> CachedState;
  std::string CachedGameId;
  // Counts the calls of Clear, so that a reply can tell that it was asked for by an earlier player.
  int Generation = 0;
};

}  // namespace

void GameStateCache::Prefetch(std::string_view game_id) {
  if (game_id.empty() || !GameSession::IsLoggedIn()) return;
  StateCache& cache = AppState<StateCache>();
  const double now = Time::RealNow();
  // A request made at 10.0 is reused for the same game at 12.9 and replaced at 13.0.
  if (cache.PendingRequest && cache.PendingGameId == game_id && now - cache.RequestTime < kFreshSeconds) return;

  cache.PendingGameId = game_id;
  cache.RequestTime = now;
  cache.PendingRequest = ApiClient::Get<GameState>(StatePath(game_id));
  cache.PendingRequest->Then(
      [id = cache.PendingGameId, generation = cache.Generation, asked_at = now](const Task<GameState>& request) {
        const auto& state = request.Result();
        // A reply without a round neither syncs the clock nor replaces the state already cached.
        if (generation != AppState<StateCache>().Generation || !state || !state->Round) return;
        ServerClock::Sync(state->Round->ServerTimeMs, asked_at);
        SetCached(id, state);
      });
}

std::optional<Task<GameState>> GameStateCache::TakePending(std::string_view game_id) {
  Prefetch(game_id);
  StateCache& cache = AppState<StateCache>();
  cache.PendingGameId.clear();
  // A moved-from optional still counts as full, so exchange leaves nullopt behind, and the next
  // Prefetch asks again.
  return std::exchange(cache.PendingRequest, std::nullopt);
}

std::shared_ptr<GameState> GameStateCache::GetCached(std::string_view game_id) {
  const StateCache& cache = AppState<StateCache>();
  return cache.CachedGameId == game_id ? cache.CachedState : nullptr;
}

void GameStateCache::SetCached(std::string_view game_id, const std::optional<GameState>& state) {
  StateCache& cache = AppState<StateCache>();
  cache.CachedGameId = game_id;
  // Each call makes a new copy, so writes through a pointer handed out earlier no longer reach the
  // cache.
  cache.CachedState = state ? std::make_shared<GameState>(*state) : nullptr;
}

void GameStateCache::Clear() {
  StateCache& cache = AppState<StateCache>();
  cache = {.RequestTime = cache.RequestTime, .Generation = cache.Generation + 1};
}

}  // namespace baize
