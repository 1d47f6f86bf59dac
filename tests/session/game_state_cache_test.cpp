/*
 * Prefetches game states from a scripted server and counts the delivered requests, which shows
 * when GameStateCache asked anew and when it reused what it had. The tests step time with
 * RunSeconds and RunFrames, and also check what the cache passes on to ServerClock and what it
 * drops when the player changes.
 */
#include "session/game_state_cache.h"

#include "session/game_session.h"
#include "session/record_json.h"
#include "session/server_clock.h"
#include "tests/support/app_fixture.h"

namespace baize {
namespace {

constexpr std::int64_t kServerTime = 5'000'000;

class GameStateCacheTest : public EngineFixture {
 protected:
  GameStateCacheTest() {
    GameSession::ApplyLogin({"ann"});
    // state_ is read as each request arrives, so a test can change the next reply by editing it.
    Device.Http.Server = [this](const HttpRequest&) { return HttpResponse{200, ToJson(state_)}; };
  }

  std::size_t Requests() {
    // A request that was just started needs frames to be delivered before it can be counted.
    RunFrames();
    return Device.Http.Delivered.size();
  }

  GameState state_{.Round = RoundInfo{.ServerTimeMs = kServerTime}, .Balance = 70};
};

TEST_F(GameStateCacheTest, AsksAgainOnlyForAnotherGameAfterThreeSecondsOrOnceTaken) {
  GameStateCache::Prefetch("a");
  RunSeconds(2.9);
  GameStateCache::Prefetch("a");
  EXPECT_EQ(Requests(), 1u);
  // 2.9 s and 0.2 s make 3.1 s since the first request, just past the limit.
  RunSeconds(0.2);
  GameStateCache::Prefetch("a");
  EXPECT_EQ(Requests(), 2u);
  GameStateCache::Prefetch("b");
  // The first call hands over the request that Prefetch started, so the count rises by one for
  // both. The second finds nothing left and has to ask again.
  EXPECT_TRUE(GameStateCache::TakePending("b"));
  EXPECT_EQ(Requests(), 3u);
  EXPECT_TRUE(GameStateCache::TakePending("b"));
  EXPECT_EQ(Requests(), 4u);
}

TEST_F(GameStateCacheTest, CachesTheLastStateThatHasARoundAndSharesIt) {
  GameStateCache::Prefetch("a");
  RunFrames();
  EXPECT_NEAR(ServerClock::ServerNowMs(), kServerTime, 50);
  ASSERT_TRUE(GameStateCache::GetCached("a"));
  // Written through the returned pointer and read back below, which works only if callers share
  // one state.
  GameStateCache::GetCached("a")->Winnings = 9;

  state_.Round.reset();
  GameStateCache::Prefetch("b");
  RunFrames();
  EXPECT_FALSE(GameStateCache::GetCached("b"));
  EXPECT_EQ(GameStateCache::GetCached("a")->Winnings, 9);
}

// The server reads its clock as the request arrives, and the reply takes two seconds to come back.
TEST_F(GameStateCacheTest, AReplyThatWasLongOnItsWaySetsTheClockOnlyWhereItIsWrong) {
  Device.Http.Server = [this](const HttpRequest&) {
    state_.Round->ServerTimeMs = std::llround(Device.Clock.TrueUnixMs());
    return HttpResponse{200, ToJson(state_)};
  };
  Device.Http.Intercept = [](HttpExchange& exchange) { exchange.ReplySeconds += 2; };
  for (const double device_error_ms : {0.0, 3'600'000.0, -3'600'000.0}) {
    Device.Clock.DeviceErrorMs = device_error_ms;
    // Each pass needs a name of its own: the same one again after 2.5 s would still be within the
    // three seconds.
    GameStateCache::Prefetch(std::to_string(device_error_ms));
    RunSeconds(2.5);
    EXPECT_NEAR(ServerClock::ServerNowMs(), Device.Clock.TrueUnixMs(), 50) << device_error_ms;
  }
}

TEST_F(GameStateCacheTest, NothingOfOnePlayerReachesTheNext) {
  Device.Http.LatencySeconds = 0.5;
  GameStateCache::SetCached("a", state_);
  GameStateCache::Prefetch("a");
  GameSession::Logout();
  EXPECT_FALSE(GameStateCache::GetCached("a"));
  EXPECT_FALSE(GameStateCache::TakePending("a"));

  GameStateCache::SetCached("a", state_);
  GameSession::ApplyLogin({"bob"});
  // Long enough for the first player's delayed reply to arrive, which must fill nothing for the
  // second.
  RunSeconds(2);
  EXPECT_FALSE(GameStateCache::GetCached("a"));
  EXPECT_FALSE(GameStateCache::TakePending("a").value().IsCompleted());
}

}  // namespace
}  // namespace baize
