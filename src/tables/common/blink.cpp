#include "tables/common/blink.h"

namespace baize {

Routine AlternateRoutine(double seconds, double step_seconds, std::function<void(bool)> show) {
  const double end = Time::Now() + seconds;
  for (bool on = true; Time::Now() < end; on = !on) {
    show(on);
    co_await Seconds(step_seconds);
  }
}

}  // namespace baize
