// A fixture for tests of the client against the stand-in server. It starts with an empty engine.
#pragma once

#include <stdexcept>
#include <string_view>

#include "engine/routines/task.h"
#include "sim/simulator.h"
#include "tests/support/app_fixture.h"

namespace baize {

// The default accounts, with 100000 and with 100.
inline constexpr std::string_view kDemoPhone = "12345678";
inline constexpr std::string_view kThriftyPhone = "87654321";

class SimulatorFixture : public AppFixture<Simulator> {
 protected:
  explicit SimulatorFixture(SimulatorOptions options = {}) : AppFixture(options) {}

  // Gets a session from the server without going through the login screen.
  void SignIn(std::string_view phone = kDemoPhone);
  // Loads one of the client's scenes, and gives its first requests the time to be answered.
  void OpenScene(std::string_view name);

  // Runs until the task has completed, whichever way.
  template <typename T>
  Task<T> Finish(Task<T> task) {
    if (!RunUntil([&] { return task.IsCompleted(); }, 60)) throw std::runtime_error("The task did not complete");
    return task;
  }

  // The result of a task that has to succeed.
  template <typename T>
  T ResultOf(Task<T> task) {
    if (const std::exception* error = Finish(task).Error()) throw std::runtime_error(error->what());
    return task.Result().value();
  }
};

}  // namespace baize
