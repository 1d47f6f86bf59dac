// Every scenario, under the name that the command line knows it by.
#pragma once

#include <span>
#include <string_view>

#include "engine/routines/routine.h"

namespace baize::runner {

// A scenario that starts in the lobby is signed in first.
enum class StartingPoint { Lobby, Login };

struct Scenario {
  std::string_view Name;
  Routine (*Play)() = nullptr;
  StartingPoint Starts = StartingPoint::Lobby;
  // Played on the login screen, before the runner signs in.
  Routine (*AtLogin)() = nullptr;
};

std::span<const Scenario> AllScenarios();
// An unknown name gives the roulette tour.
const Scenario& FindScenario(std::string_view name);

}  // namespace baize::runner
