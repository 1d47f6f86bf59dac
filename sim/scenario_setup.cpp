/*
 * Holds the table of scenarios and turns a row into the client's command line, with the phone and
 * password of the account it signs in with.
 */
#include "sim/scenario_setup.h"

#include <algorithm>

#include "devserver/house/account.h"
#include "runner/options.h"
#include "screens/login/login_names.h"

namespace baize {
namespace {

// Each row is also a test, in the simulator and in real time.
constexpr ScenarioSetup kSetups[] = {
    {"tour"},
    {"monotonic"},
    {"dual-run"},
    {"spot-limit"},
    {"spot-reach"},
    {"reaction-timing"},

    {"digits"},
    {"numbers"},
    {"cards"},

    {"location-gate", Player::Rich, kSimulateLocationSwitch},
    {"login-inputs", Player::Thrifty},
    {"lobby"},
    {"intro-blink"},

    {"walkthrough"},
    {"bet-session"},
    {"place-confirm"},
    {"insufficient-balance", Player::Thrifty},
    {"server-bets"},
};

}  // namespace

std::vector<std::string> ScenarioSetup::ClientSwitches() const {
  using namespace runner;
  // Rich is account 0 and Thrifty is 1, so the enum must keep the order of the accounts. With too
  // few accounts, at() throws.
  const house::Account account = house::DefaultAccounts().at(static_cast<std::size_t>(SignsIn));
  std::vector<std::string_view> switches{kRunnerSwitch, kFreshSessionSwitch, kScenarioOption, Name,
                                         kPhoneOption,  account.Phone,       kPasswordOption, account.Password};
  if (!ExtraSwitch.empty()) switches.push_back(ExtraSwitch);
  // Copies the views into strings, because some point into the local account.
  return {switches.begin(), switches.end()};
}

std::span<const ScenarioSetup> AllScenarioSetups() { return kSetups; }

const ScenarioSetup& SetupOf(std::string_view scenario) {
  const auto match = std::ranges::find(kSetups, scenario, &ScenarioSetup::Name);
  // The fallback is the first row, so the tour must stay there.
  return match == std::end(kSetups) ? kSetups[0] : *match;
}

}  // namespace baize
