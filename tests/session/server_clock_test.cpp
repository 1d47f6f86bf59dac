#include "session/server_clock.h"

#include <limits>

#include "tests/support/app_fixture.h"

namespace baize {
namespace {

using ServerClockTest = EngineFixture;

TEST_F(ServerClockTest, CountsWholeSecondsInServerTime) {
  constexpr std::int64_t kNow = 5'000'000;
  ServerClock::Sync(kNow);
  ServerClock::Sync(0);
  const std::pair<std::int64_t, int> cases[] = {{-5000, 0}, {0, 0}, {1, 1}, {1000, 1}, {1001, 2}};
  for (const auto& [ahead_ms, seconds] : cases) EXPECT_EQ(ServerClock::SecondsUntil(kNow + ahead_ms), seconds);
  EXPECT_EQ(ServerClock::SecondsUntil(std::numeric_limits<std::int64_t>::max()), std::numeric_limits<int>::max());

  RunSeconds(2);
  EXPECT_NEAR(ServerClock::ServerNowMs(), kNow + 2000, 1);
}

}  // namespace
}  // namespace baize
