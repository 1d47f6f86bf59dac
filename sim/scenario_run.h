// One of the runner's scenarios, played by the whole client in the simulator.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "sim/scenario_setup.h"
#include "sim/simulator.h"

namespace baize {

class ScenarioRun : public Simulator {
 public:
  // Launches the client. An earlier run's log and captures in the folder are removed.
  ScenarioRun(const ScenarioSetup& setup, std::filesystem::path folder, std::optional<std::string> tables = {});

  // Runs to the runner's last line, and gives what went wrong: the failed checks, the exceptions that were logged,
  // and a last line that never came.
  std::vector<std::string> PlayToEnd();

  // The lines of the runner's log file so far.
  std::vector<std::string> LogLines() const;

 private:
  std::filesystem::path folder_;
};

}  // namespace baize
