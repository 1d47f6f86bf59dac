#include "engine/routines/wait.h"

namespace baize {
namespace {

// Keeps a wait that is a whole number of frames long from taking one more through rounding.
constexpr double kTolerance = 1e-6;

double NowIn(TimeBase base) { return base == TimeBase::Game ? Time::Now() : Time::RealNow(); }

}  // namespace

Wait::Wait(std::function<bool()> condition, double seconds, TimeBase base)
    : condition_(std::move(condition)), base_(base), deadline_(NowIn(base) + seconds - kTolerance) {}

bool Wait::IsOver() {
  try {
    return ConditionHolds() || NowIn(base_) >= deadline_;
  } catch (...) {
    error_ = std::current_exception();
    return true;
  }
}

bool Wait::await_resume() const {
  if (error_) std::rethrow_exception(error_);
  return condition_held_;
}

bool Wait::ConditionHolds() {
  condition_held_ = condition_ && condition_();
  return condition_held_;
}

Wait NextFrame() { return Seconds(0); }

Wait Seconds(double seconds) { return Wait(nullptr, seconds, TimeBase::Game); }

Wait RealSeconds(double seconds) { return Wait(nullptr, seconds, TimeBase::Real); }

}  // namespace baize
