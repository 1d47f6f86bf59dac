/*
 * Keeps an agenda sorted by due time and runs its actions as Advance moves the time past them.
 */
#include "sim/ports/virtual_clock.h"

#include <utility>

namespace baize {
namespace {

// Whole nanoseconds keep sums exact: 1/60 s becomes 16,666,667 ns.
std::chrono::nanoseconds Span(double seconds) {
  return std::chrono::round<std::chrono::nanoseconds>(std::chrono::duration<double>(seconds));
}

}  // namespace

double VirtualClock::SteadySeconds() const { return std::chrono::duration<double>(now_).count(); }

double VirtualClock::TrueUnixMs() const { return StartUnixMs + SteadySeconds() * 1000; }

void VirtualClock::After(double seconds, std::function<void()> action) {
  agenda_.emplace(now_ + Span(seconds), std::move(action));
}

void VirtualClock::Advance(double seconds) {
  const auto end = now_ + Span(seconds);
  while (!agenda_.empty() && agenda_.begin()->first <= end) {
    // Taken out before it runs, since the action may add others. Those due by the end still run in
    // this call.
    const auto due = agenda_.extract(agenda_.begin());
    now_ = due.key();
    due.mapped()();
  }
  now_ = end;
}

}  // namespace baize
