// The server's time as this device sees it, so that countdowns are right when the device's clock is not.
//
// A server time that arrives has passed by the time it is read, by however long it took on its way. A clock set back
// by a late message would keep a round open after the server has closed it, and stakes sent then would land in the
// next round, so the clock moves only as far as a message proves it wrong. A clock that is ahead closes betting a
// little early, which costs the player nothing.
#pragma once

#include <cstdint>

namespace baize {

class ServerClock {
 public:
  // Takes a server time that an event carried: the server's clock reads at least that by now. A clock that is behind
  // catches up, and one that reads later is kept. 0 or less is no time at all and is ignored.
  static void Sync(std::int64_t server_time_ms);
  // Takes the server time in the reply to a request that left at asked_at (Time::RealNow then). The server read its
  // clock while the request was open, so a clock that is ahead of that moves back too.
  static void Sync(std::int64_t server_time_ms, double asked_at);

  // Server time minus local time, in milliseconds.
  static double Offset();
  static double LocalNowMs();
  static double ServerNowMs();

  // Rounded up, and never below 0.
  static int SecondsUntil(std::int64_t target_ms);
};

}  // namespace baize
