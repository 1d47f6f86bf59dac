// What each of the runner's scenarios needs around it, in the simulator and against the development server alike.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace baize {

// The default accounts, in the order of their file.
enum class Player { Rich, Thrifty };

// Some scenarios cannot begin during a reveal. So the server's clock always starts at VirtualClock::kDefaultStartMs,
// with a new round on every table, which leaves time even for a machine that is slow to start the client.
struct ScenarioSetup {
  std::string_view Name;
  Player SignsIn = Player::Rich;
  std::string_view ExtraSwitch;

  // All but the output folder and the table set.
  std::vector<std::string> ClientSwitches() const;
};

std::span<const ScenarioSetup> AllScenarioSetups();
// As in the runner, an unknown name gives the tour.
const ScenarioSetup& SetupOf(std::string_view scenario);

}  // namespace baize
