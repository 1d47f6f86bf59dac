#include "session/server_clock.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/ports/clock_port.h"

namespace baize {
namespace {

struct ClockOffset {
  double Ms = 0;
};

void SetTo(double server_now_ms) { AppState<ClockOffset>().Ms += server_now_ms - ServerClock::ServerNowMs(); }

}  // namespace

void ServerClock::Sync(std::int64_t server_time_ms) {
  if (server_time_ms > 0 && ServerNowMs() < static_cast<double>(server_time_ms)) SetTo(server_time_ms);
}

// The server read its clock at some moment while the request was open. Where the clock cannot be right, it goes to the
// latest of those moments.
void ServerClock::Sync(std::int64_t server_time_ms, double asked_at) {
  if (server_time_ms <= 0) return;
  const double earliest_ms = static_cast<double>(server_time_ms);
  const double latest_ms = earliest_ms + std::max(0.0, (Time::RealNow() - asked_at) * 1000);
  const double now_ms = ServerNowMs();
  if (now_ms < earliest_ms || now_ms > latest_ms) SetTo(latest_ms);
}

double ServerClock::Offset() { return AppState<ClockOffset>().Ms; }

double ServerClock::LocalNowMs() { return Platform().Clock.UnixMs(); }

double ServerClock::ServerNowMs() { return LocalNowMs() + Offset(); }

int ServerClock::SecondsUntil(std::int64_t target_ms) {
  const double seconds = std::ceil((static_cast<double>(target_ms) - ServerNowMs()) / 1000);
  return static_cast<int>(std::clamp<double>(seconds, 0, std::numeric_limits<int>::max()));
}

}  // namespace baize
