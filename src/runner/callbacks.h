// The callbacks that a scenario hands to the shared routines: probes, which read, and steps, which act.
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/routines/routine.h"

namespace baize::runner {

// GCC 12 destroys a lambda twice when it is a temporary in a co_await. That is harmless when the lambda captures only
// references and plain values; any other must be given a name first.
template <typename Callable>
concept SafeInAwait = std::is_lvalue_reference_v<Callable> || std::is_trivially_destructible_v<Callable>;

// Reads something from the screen, and changes nothing.
template <typename T>
class ProbeOf {
 public:
  template <SafeInAwait Read>
  requires std::invocable<Read> &&(!std::same_as<std::remove_cvref_t<Read>, ProbeOf>)ProbeOf(Read&& read)
      : read_(std::forward<Read>(read)) {}

  T operator()() const { return read_(); }

 private:
  std::function<T()> read_;
};

using Probe = ProbeOf<std::string>;

// Something that a player does. It may be done at once, give a routine or a wait, or be left out.
class Step {
 public:
  Step() = default;
  template <SafeInAwait Action>
  requires std::invocable<Action> Step(Action&& action) : start_([action] { return Perform(action); }) {}

  // Runs the step to its end.
  friend Routine DelegateStepRoutine(Step step);

 private:
  template <typename Action>
  static Routine Perform(Action action) {
    if constexpr (std::is_void_v<std::invoke_result_t<Action>>) {
      action();
      co_return;
    } else {
      co_await action();
    }
  }

  std::function<Routine()> start_;
};

inline Routine DelegateStepRoutine(Step step) {
  if (step.start_) co_await step.start_();
}

inline Routine OptionalStepRoutine(Step step) { return DelegateStepRoutine(std::move(step)); }

}  // namespace baize::runner
