#include "session/server_clock.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/engine.h"
#include "engine/ports/clock_port.h"

namespace baize {
namespace {

struct ClockOffset {
  double Ms = 0;
};

}  // namespace

void ServerClock::Sync(std::int64_t server_time_ms) {
  if (server_time_ms > 0) AppState<ClockOffset>().Ms = static_cast<double>(server_time_ms) - LocalNowMs();
}

double ServerClock::Offset() { return AppState<ClockOffset>().Ms; }

double ServerClock::LocalNowMs() { return Platform().Clock.UnixMs(); }

double ServerClock::ServerNowMs() { return LocalNowMs() + Offset(); }

int ServerClock::SecondsUntil(std::int64_t target_ms) {
  const double seconds = std::ceil((static_cast<double>(target_ms) - ServerNowMs()) / 1000);
  return static_cast<int>(std::clamp<double>(seconds, 0, std::numeric_limits<int>::max()));
}

}  // namespace baize
