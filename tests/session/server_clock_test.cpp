#include "session/server_clock.h"

#include <limits>

#include "engine/core/time.h"
#include "tests/support/app_fixture.h"

namespace baize {
namespace {

using ServerClockTest = EngineFixture;

constexpr std::int64_t kNow = 5'000'000;

// A reply to a request that has only just left puts the clock exactly where it says.
void SetClockTo(std::int64_t server_time_ms) { ServerClock::Sync(server_time_ms, Time::RealNow()); }

TEST_F(ServerClockTest, CountsWholeSecondsInServerTime) {
  SetClockTo(kNow);
  ServerClock::Sync(0);
  ServerClock::Sync(-1, Time::RealNow());
  const std::pair<std::int64_t, int> cases[] = {{-5000, 0}, {0, 0}, {1, 1}, {1000, 1}, {1001, 2}};
  for (const auto& [ahead_ms, seconds] : cases) EXPECT_EQ(ServerClock::SecondsUntil(kNow + ahead_ms), seconds);
  EXPECT_EQ(ServerClock::SecondsUntil(std::numeric_limits<std::int64_t>::max()), std::numeric_limits<int>::max());

  RunSeconds(2);
  EXPECT_NEAR(ServerClock::ServerNowMs(), kNow + 2000, 1);
}

// The server read its clock before the message left, and at the earliest once the request had left.
TEST_F(ServerClockTest, MovesOnlyAsFarAsAServerTimeProvesItWrong) {
  const struct {
    const char* Said;
    std::int64_t ServerTimeMs;
    // Seconds since the request left; none for an event.
    std::optional<double> AskedSecondsAgo;
    double ReadsMs;
  } cases[] = {
      {"a late event", kNow - 5000, std::nullopt, kNow},
      {"an event from a clock ahead", kNow + 3000, std::nullopt, kNow + 3000},
      {"a reply read while its request was open", kNow - 1500, 2, kNow},
      {"a reply read before its request left", kNow - 5000, 2, kNow - 3000},
      {"a reply from a clock ahead", kNow + 4000, 2, kNow + 6000},
  };
  for (const auto& message : cases) {
    SetClockTo(kNow);
    if (message.AskedSecondsAgo) {
      ServerClock::Sync(message.ServerTimeMs, Time::RealNow() - *message.AskedSecondsAgo);
    } else {
      ServerClock::Sync(message.ServerTimeMs);
    }
    EXPECT_NEAR(ServerClock::ServerNowMs(), message.ReadsMs, 1) << message.Said;
  }
}

}  // namespace
}  // namespace baize
