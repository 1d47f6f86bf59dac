/*
 * Runs an endless routine on a persistent node that waits three seconds between checks and sends
 * one location fix whenever a report is due. FetchAndSend starts the location service if it is not
 * running, waits for it, posts the fix and stops the service again. ReportLoop then notes the
 * token and the time of the next report, on which IsReportDue decides.
 */
#include "session/location_reporter.h"

#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/ports/location_port.h"
#include "engine/scene/node.h"
#include "session/api_client.h"
#include "session/game_session.h"

namespace baize {
namespace {

constexpr double kCheckSeconds = 3;
constexpr double kReportSeconds = 300;
constexpr float kAccuracyMetres = 50;
constexpr float kUpdateDistanceMetres = 50;
constexpr int kMostStartWaits = 20;
constexpr double kStartWaitSeconds = 1;

}  // namespace

void LocationReporter::EnsureInstance() {
  auto& instance = AppState<Ref<LocationReporter>>();
  if (!instance) instance = Node::CreatePersistent("LocationReporter").Add<LocationReporter>();
}

Ref<LocationReporter> LocationReporter::Instance() { return AppState<Ref<LocationReporter>>(); }

Routine LocationReporter::ReportLoop() {
  while (true) {
    if (IsReportDue() && Platform().Location.IsEnabledByUser()) {
      co_await FetchAndSend();
      // Both are also set when the service gave no fix, so the next attempt waits 300 seconds
      // unless the token changes.
      LastToken = GameSession::Token();
      NextReportTime = Time::UnscaledNow() + kReportSeconds;
    }
    co_await RealSeconds(kCheckSeconds);
  }
}

Routine LocationReporter::FetchAndSend() {
  LocationPort& service = Platform().Location;
  if (service.Status() != LocationStatus::Running) {
    service.Start(kAccuracyMetres, kUpdateDistanceMetres);
    // Gives the service at most 20 waits of one second, and stops waiting as soon as it either
    // runs or fails.
    for (int waits = 0; service.Status() == LocationStatus::Initializing && waits < kMostStartWaits; ++waits) {
      co_await RealSeconds(kStartWaitSeconds);
    }
  }
  if (service.Status() != LocationStatus::Running) co_return;

  // The player may have signed out while the service was starting.
  if (GameSession::IsLoggedIn()) {
    const LocationFix fix = service.LastFix();
    const LocationReportBody body{fix.Latitude, fix.Longitude, fix.AccuracyMetres};
    const auto reply = ApiClient::Post<LocationReportResponse>(kLocationPath, body);
    co_await reply;
  }
  service.Stop();
}

// NextReportTime starts at 0, so the first check that finds a player signed in is due. Later a new
// token makes a report due before the 300 seconds are over.
bool LocationReporter::IsReportDue() const {
  return GameSession::IsLoggedIn() && (GameSession::Token() != LastToken || Time::UnscaledNow() >= NextReportTime);
}

}  // namespace baize
