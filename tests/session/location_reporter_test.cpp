/*
 * Counts the location reports that reach the server while the player, the permission or the
 * location service changes. The server answers each one with 401, which must not sign the player
 * out.
 */
#include "session/location_reporter.h"

#include "session/game_session.h"
#include "tests/support/app_fixture.h"

namespace baize {
namespace {

class LocationReporterTest : public EngineFixture {
 protected:
  LocationReporterTest() {
    Device.Location.EnabledByUser = true;
    Device.Http.Server = [](const HttpRequest&) { return HttpResponse{401, ""}; };
    GameSession::ApplyLogin({"ann"});
    LocationReporter::EnsureInstance();
    // The second call must not add a second reporter; that would double the counts below.
    LocationReporter::EnsureInstance();
  }

  std::size_t ReportsAfter(double seconds) {
    // The count covers all reports since the launch, not just those of these seconds.
    RunSeconds(seconds);
    return Device.Http.DeliveredTo("POST", "/api/location").size();
  }
};

TEST_F(LocationReporterTest, ReportsAtOnceThenEveryFiveMinutesAndForEveryNewToken) {
  ASSERT_EQ(ReportsAfter(1), 1u);
  EXPECT_EQ(Device.Http.Delivered[0].Body, R"({"accuracy":25.0,"latitude":51.5,"longitude":-0.125})");
  EXPECT_FALSE(Device.Location.Started);
  EXPECT_TRUE(GameSession::IsLoggedIn());

  // 1 + 298 = 299 s is just short of five minutes, and the next 5 s pass it.
  EXPECT_EQ(ReportsAfter(298), 1u);
  EXPECT_EQ(ReportsAfter(5), 2u);
  GameSession::ApplyLogin({"bob"});
  EXPECT_EQ(ReportsAfter(3.1), 3u);
  GameSession::Logout();
  EXPECT_EQ(ReportsAfter(310), 3u);
}

TEST_F(LocationReporterTest, LeavesTheServiceAloneUntilThePlayerAllowsIt) {
  Device.Location.EnabledByUser = false;
  EXPECT_FALSE(RunUntil([&] { return Device.Location.Started; }, 10));
  Device.Location.EnabledByUser = true;
  EXPECT_EQ(ReportsAfter(3.1), 1u);
}

TEST_F(LocationReporterTest, GivesASlowServiceTwentySecondsAndThenWaitsForTheNextTurn) {
  Device.Location.StatusOnceStarted = LocationStatus::Initializing;
  RunSeconds(21);
  Device.Location.StatusOnceStarted = LocationStatus::Running;
  // The attempt was given up after 20 s, so a service that runs from 21 s on is not noticed until
  // the next turn: nothing by 316 s, one report by 326 s.
  EXPECT_EQ(ReportsAfter(295), 0u);
  EXPECT_EQ(ReportsAfter(10), 1u);
}

TEST_F(LocationReporterTest, SendsNothingForAPlayerWhoLeftWhileTheServiceStarted) {
  Device.Location.StatusOnceStarted = LocationStatus::Initializing;
  RunSeconds(5);
  // The player leaves while the reporter is waiting for the service, which then has to be stopped
  // without a report.
  GameSession::Logout();
  Device.Location.StatusOnceStarted = LocationStatus::Running;
  EXPECT_EQ(ReportsAfter(2), 0u);
  EXPECT_FALSE(Device.Location.Started);
}

}  // namespace
}  // namespace baize
