/*
 * Signs a player in through GameSession::ApplyLogin before each test, then changes the session and
 * reads it back. Several tests call Launch() a second time, because what GameSession answers after
 * a relaunch shows what was stored and what lived only in memory.
 */
#include "session/game_session.h"

#include <gmock/gmock.h>

#include "engine/core/settings.h"
#include "tests/support/app_fixture.h"

namespace baize {
namespace {

class GameSessionTest : public EngineFixture {
 protected:
  GameSessionTest() {
    // Both configs carry the key "cards", so a lookup by key has a duplicate to settle; the first
    // in the list has to win.
    const std::vector<GameConfig> games{{.Id = "first", .Key = "cards"}, {.Id = "second", .Key = "cards"}};
    GameSession::ApplyLogin({"secret-token", UserInfo{"u1", "Ann", 50}, games});
  }
};

TEST_F(GameSessionTest, RestoresTheTokenAndTheNameWithoutStoringTheTokenInTheClear) {
  // The name set here is gone after the launch, and the one from the login comes back.
  GameSession::SetUser(UserInfo{"u1", "Renamed"}, std::nullopt);
  Launch();
  EXPECT_EQ(GameSession::Token(), "secret-token");
  EXPECT_EQ(GameSession::DisplayName(), "Ann");
  EXPECT_THAT(Settings::GetText("session_token"), testing::Not(testing::HasSubstr("secret-token")));
}

TEST_F(GameSessionTest, ADamagedStoredTokenMeansSignedOut) {
  Settings::SetText("session_token", "damaged");
  Launch();
  EXPECT_FALSE(GameSession::IsLoggedIn());
}

TEST_F(GameSessionTest, ATokenThatCannotBeProtectedLastsOneRunAndDisplacesTheStoredOne) {
  Device.Secrets.CanProtect = false;
  // This token cannot be stored, and the earlier "secret-token" must not come back in its place at
  // the next launch.
  GameSession::ApplyLogin({"other-token"});
  EXPECT_TRUE(GameSession::IsLoggedIn());
  Launch();
  EXPECT_FALSE(GameSession::IsLoggedIn());
}

TEST_F(GameSessionTest, LogoutKeepsOnlyTheNameAndTheBalance) {
  GameSession::SetBalance(70);
  GameSession::Logout();
  EXPECT_FALSE(GameSession::IsLoggedIn());
  EXPECT_FALSE(GameSession::FindConfig("cards"));
  EXPECT_EQ(GameSession::Balance(), 70);
  Launch();
  EXPECT_FALSE(GameSession::IsLoggedIn());
  EXPECT_EQ(GameSession::DisplayName(), "Ann");
}

TEST_F(GameSessionTest, ALoginKeepsWhatItsReplyLeavesOutAndRestartsTheIntro) {
  GameSession::SetLobbyIntroDismissed(true);
  GameSession::ApplyLogin({"other-token"});
  EXPECT_FALSE(GameSession::LobbyIntroDismissed());
  EXPECT_EQ(GameSession::DisplayName(), "Ann");
  EXPECT_EQ(GameSession::FindConfig("cards").value().Id, "first");
  EXPECT_FALSE(GameSession::FindConfig("Cards"));
}

TEST_F(GameSessionTest, AnnouncesEveryBalanceAfterStoringIt) {
  const Object listener;
  std::vector<double> seen;
  // The handler ignores its argument and reads the session, so an announcement made before the
  // store would record the old balance.
  GameSession::BalanceChanged().Subscribe(listener, [&](double) { seen.push_back(GameSession::Balance()); });
  GameSession::SetBalance(5);
  GameSession::SetBalance(5);
  EXPECT_THAT(seen, testing::ElementsAre(5, 5));
}

}  // namespace
}  // namespace baize
