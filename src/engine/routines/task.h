// The outcome of work that goes on in the background and completes on the main thread.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace baize {

// A shared handle: its copies see the same outcome. A routine waits for it with co_await.
template <typename T>
class Task {
 public:
  bool IsCompleted() const { return state_->Completed; }

  // Null while the task runs and after a success.
  const std::exception* Error() const { return state_->Error.get(); }
  template <typename Kind>
  const Kind* ErrorAs() const {
    return dynamic_cast<const Kind*>(Error());
  }

  // Empty while the task runs, after a failure, and after a success that brought nothing.
  const std::optional<T>& Result() const { return state_->Result; }

  // The continuation runs when the task completes, or at once when it has.
  void Then(std::function<void(const Task&)> continuation) const {
    state_->Continuations.push_back(std::move(continuation));
    if (IsCompleted()) RunContinuations();
  }

  // For whoever does the work: exactly one of these two, once.
  void Succeed(std::optional<T> result) const {
    state_->Result = std::move(result);
    Complete();
  }
  template <typename Kind>
  void Fail(Kind error) const {
    state_->Error = std::make_unique<Kind>(std::move(error));
    Complete();
  }

 private:
  struct State {
    bool Completed = false;
    std::optional<T> Result;
    std::unique_ptr<const std::exception> Error;
    std::vector<std::function<void(const Task&)>> Continuations;
  };

  void Complete() const {
    state_->Completed = true;
    RunContinuations();
  }

  void RunContinuations() const {
    const Task self = *this;
    for (const auto& continuation : std::exchange(state_->Continuations, {})) RunGuarded([&] { continuation(self); });
  }

  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace baize
