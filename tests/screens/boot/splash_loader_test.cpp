/*
 * Boots the client with empty login and lobby scenes, and measures how long the splash stays and
 * where it leads. A stored session is first checked with the server: a usable profile opens the
 * lobby, and anything else leads to the login and drops the session. Each boot launches the client
 * anew, so a session carries over only through what was stored.
 */
#include "engine/scene/scenes.h"
#include "engine/scene/search.h"
#include "screens/boot/boot_scene.h"
#include "screens/boot/persistent_boot_object.h"
#include "session/game_session.h"
#include "session/scene_names.h"
#include "tests/support/app_fixture.h"

namespace baize {
namespace {

const HttpResponse kProfile{200,
                            R"({"user":{"id":"u1","displayName":"Ada"},"balance":12.5,"games":[{"key":"cards"}]})"};

class SplashLoaderTest : public EngineFixture {
 protected:
  void StoreSession() { GameSession::ApplyLogin({.Token = "stored"}); }

  // Restarts the client, and gives the seconds for which the splash stayed.
  double Boot() {
    Launch();
    Scenes::Register(kBootScene, BuildBootScene);
    for (const std::string_view scene : {kLoginScene, kLobbyScene}) Scenes::Register(scene, [] {});
    Scenes::Load(kBootScene);
    RunFrames();
    // The clock starts after the first frames of the boot scene, so the tests compare the result
    // with a small tolerance.
    const double start = Time::RealNow();
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() != kBootScene; }, 30));
    return Time::RealNow() - start;
  }
};

TEST_F(SplashLoaderTest, WithoutASessionItAsksNothingAndLeadsToTheLogin) {
  // Any request at all fails the test, as there is no session to ask about.
  Device.Http.Intercept = [](HttpExchange& exchange) { ADD_FAILURE() << exchange.Request.Url; };
  EXPECT_NEAR(Boot(), 4, 0.05);
  EXPECT_EQ(Scenes::ActiveName(), kLoginScene);
  EXPECT_EQ(Device.Display.TargetFrameRate, 60);
  EXPECT_TRUE(Device.Display.KeptAwake);
  EXPECT_FALSE(FindComponent<PersistentBootObject>());
}

TEST_F(SplashLoaderTest, AConfirmedSessionLeadsToTheLobbyAndTheWaitCountsTowardsTheSplash) {
  StoreSession();
  Device.Http.Server = [](const HttpRequest&) { return kProfile; };
  // The latency applies to each direction, hence the half. A reply after 1 second still leaves the
  // splash at its 4, and one after 6 seconds stretches it to 6 and not to 10, as both waits run
  // side by side.
  for (const auto& [round_trip, splash] : {std::pair(1.0, 4.0), std::pair(6.0, 6.0)}) {
    Device.Http.LatencySeconds = round_trip / 2;
    EXPECT_NEAR(Boot(), splash, 0.1);
    EXPECT_EQ(Scenes::ActiveName(), kLobbyScene);
    EXPECT_EQ(GameSession::DisplayName(), "Ada");
    EXPECT_EQ(GameSession::Balance(), 12.5);
    EXPECT_TRUE(GameSession::FindConfig("cards"));
  }
}

TEST_F(SplashLoaderTest, AnyFailedCheckDropsTheSessionForGood) {
  // In order: no reply at all, a refused session, a server error, a body that is not JSON, and an
  // empty body. Even a status of 200 is not enough without a readable profile.
  const std::optional<HttpResponse> replies[] = {
      std::nullopt, {{401, ""}}, {{500, ""}}, {{200, "<html>"}}, {{200, ""}}};
  for (const auto& reply : replies) {
    SCOPED_TRACE(&reply - replies);
    StoreSession();
    Device.Http.Server = [&](const HttpRequest&) { return reply; };
    Boot();
    EXPECT_EQ(Scenes::ActiveName(), kLoginScene);
    // Launching again shows that the session is gone from the stored settings too, and not just
    // from memory.
    Launch();
    EXPECT_FALSE(GameSession::IsLoggedIn());
  }
}

}  // namespace
}  // namespace baize
