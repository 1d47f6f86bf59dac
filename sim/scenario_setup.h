// What each of the runner's scenarios needs around it, in the simulator and against the development server alike.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace baize {

// The default accounts, in the order of their file.
enum class Player { Rich, Thrifty };

struct ScenarioSetup {
  std::string_view Name;
  // How old every table's round is when the client starts. The runner leaves the lobby some eight seconds later.
  int SecondOfRound = 0;
  Player SignsIn = Player::Rich;
  std::string_view ExtraSwitch;

  std::int64_t ServerStartMs() const;
  // All but the output folder and the table set.
  std::vector<std::string> ClientSwitches() const;
};

std::span<const ScenarioSetup> AllScenarioSetups();
// As in the runner, an unknown name gives the tour.
const ScenarioSetup& SetupOf(std::string_view scenario);

}  // namespace baize
