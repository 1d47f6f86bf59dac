// The server's time as this device sees it, so that countdowns are right when the device's clock is not.
#pragma once

#include <cstdint>

namespace baize {

class ServerClock {
 public:
  // Takes the server's word for the present moment. 0 or less is no time at all and is ignored.
  static void Sync(std::int64_t server_time_ms);

  // Server time minus local time, in milliseconds.
  static double Offset();
  static double LocalNowMs();
  static double ServerNowMs();

  // Rounded up, and never below 0.
  static int SecondsUntil(std::int64_t target_ms);
};

}  // namespace baize
