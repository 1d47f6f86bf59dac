// Who is signed in, with which games and what balance. The token and the display name survive a restart.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "session/records.h"

namespace baize {

class GameSession {
 public:
  // A stored token counts until the server says otherwise.
  static bool IsLoggedIn();

  // Stores the session. The balance is left to SetBalance.
  static void ApplyLogin(const LoginResponse& login);
  // Refreshes whichever of the two is given, and stores nothing.
  static void SetUser(const std::optional<UserInfo>& user, const std::optional<std::vector<GameConfig>>& games);
  // Signs out on this device only. The display name and the balance stay.
  static void Logout();

  static std::optional<GameConfig> FindConfig(std::string_view game_key);

  static double Balance();
  static void SetBalance(double balance);
  // Raised by every SetBalance, also when the value stays the same.
  static Event<double>& BalanceChanged();

  static const std::string& Token();
  static void SetToken(std::string token);
  static const std::string& UserId();
  static void SetUserId(std::string id);
  static const std::string& DisplayName();
  static void SetDisplayName(std::string name);
  static const std::vector<GameConfig>& Games();
  static void SetGames(std::vector<GameConfig> games);
  static bool LobbyIntroDismissed();
  static void SetLobbyIntroDismissed(bool dismissed);
};

}  // namespace baize
