#include "session/game_session.h"

#include <algorithm>
#include <utility>

#include "engine/core/settings.h"
#include "engine/engine.h"
#include "engine/ports/secrets_port.h"
#include "session/game_state_cache.h"

namespace baize {
namespace {

constexpr std::string_view kTokenKey = "session_token";
constexpr std::string_view kUserKey = "session_user";

std::string RestoreToken() {
  const std::string stored = Settings::GetText(kTokenKey);
  return stored.empty() ? "" : Platform().Secrets.Unprotect(stored).value_or("");
}

// A token that cannot be protected is not stored at all, and the previous player's must not stay in its place.
void StoreToken(const std::string& token) {
  const auto stored = token.empty() ? std::nullopt : Platform().Secrets.Protect(token);
  if (stored) {
    Settings::SetText(kTokenKey, *stored);
  } else {
    Settings::Delete(kTokenKey);
  }
}

struct Session {
  std::string Token = RestoreToken();
  std::string UserId;
  std::string DisplayName = Settings::GetText(kUserKey);
  std::vector<GameConfig> Games;
  double Balance = 0;
  Event<double> BalanceChanged;
  bool LobbyIntroDismissed = false;
};

Session& Current() { return AppState<Session>(); }

}  // namespace

bool GameSession::IsLoggedIn() { return !Token().empty(); }

void GameSession::ApplyLogin(const LoginResponse& login) {
  SetToken(login.Token);
  SetLobbyIntroDismissed(false);
  SetUser(login.User, login.Games);
  // A table may still have cached its state in the frame in which the previous player was signed out.
  GameStateCache::Clear();
  StoreToken(Token());
  Settings::SetText(kUserKey, DisplayName());
}

void GameSession::SetUser(const std::optional<UserInfo>& user, const std::optional<std::vector<GameConfig>>& games) {
  if (user) {
    SetUserId(user->Id);
    SetDisplayName(user->DisplayName);
  }
  if (games) SetGames(*games);
}

void GameSession::Logout() {
  SetToken({});
  SetUserId({});
  SetGames({});
  GameStateCache::Clear();
  Settings::Delete(kTokenKey);
}

std::optional<GameConfig> GameSession::FindConfig(std::string_view game_key) {
  const auto& games = Games();
  const auto found = std::find_if(games.begin(), games.end(), [&](const auto& game) { return game.Key == game_key; });
  if (found == games.end()) return std::nullopt;
  return *found;
}

double GameSession::Balance() { return Current().Balance; }

void GameSession::SetBalance(double balance) {
  Current().Balance = balance;
  BalanceChanged().Raise(balance);
}

Event<double>& GameSession::BalanceChanged() { return Current().BalanceChanged; }

const std::string& GameSession::Token() { return Current().Token; }

void GameSession::SetToken(std::string token) { Current().Token = std::move(token); }

const std::string& GameSession::UserId() { return Current().UserId; }

void GameSession::SetUserId(std::string id) { Current().UserId = std::move(id); }

const std::string& GameSession::DisplayName() { return Current().DisplayName; }

void GameSession::SetDisplayName(std::string name) { Current().DisplayName = std::move(name); }

const std::vector<GameConfig>& GameSession::Games() { return Current().Games; }

void GameSession::SetGames(std::vector<GameConfig> games) { Current().Games = std::move(games); }

bool GameSession::LobbyIntroDismissed() { return Current().LobbyIntroDismissed; }

void GameSession::SetLobbyIntroDismissed(bool dismissed) { Current().LobbyIntroDismissed = dismissed; }

}  // namespace baize
