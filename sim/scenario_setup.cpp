#include "sim/scenario_setup.h"

#include <algorithm>

#include "devserver/house/account.h"
#include "runner/options.h"
#include "screens/login/login_names.h"
#include "sim/ports/virtual_clock.h"

namespace baize {
namespace {

// Each row is also a test, in the simulator and in real time. Some scenarios cannot begin during a reveal; with a
// round that has just started, they do not, even on a machine that is slow to start the client.
constexpr ScenarioSetup kSetups[] = {
    {"tour", 0},
    {"monotonic", 0},
    {"dual-run", 0},
    {"spot-limit", 0},
    {"spot-reach", 0},
    {"reaction-timing", 0},

    {"digits", 0},
    {"numbers", 0},
    {"cards", 0},

    {"location-gate", 0, Player::Rich, kSimulateLocationSwitch},
    {"login-inputs", 0, Player::Thrifty},
    {"lobby", 0},
    {"intro-blink", 0},

    {"walkthrough", 0},
    {"bet-session", 0},
    {"place-confirm", 0},
    {"insufficient-balance", 0, Player::Thrifty},
    {"server-bets", 0},
};

}  // namespace

std::int64_t ScenarioSetup::ServerStartMs() const { return VirtualClock::kDefaultStartMs + SecondOfRound * 1000; }

std::vector<std::string> ScenarioSetup::ClientSwitches() const {
  using namespace runner;
  const house::Account account = house::DefaultAccounts().at(static_cast<std::size_t>(SignsIn));
  std::vector<std::string_view> switches{kRunnerSwitch, kFreshSessionSwitch, kScenarioOption, Name,
                                         kPhoneOption,  account.Phone,       kPasswordOption, account.Password};
  if (!ExtraSwitch.empty()) switches.push_back(ExtraSwitch);
  return {switches.begin(), switches.end()};
}

std::span<const ScenarioSetup> AllScenarioSetups() { return kSetups; }

const ScenarioSetup& SetupOf(std::string_view scenario) {
  const auto match = std::ranges::find(kSetups, scenario, &ScenarioSetup::Name);
  return match == std::end(kSetups) ? kSetups[0] : *match;
}

}  // namespace baize
