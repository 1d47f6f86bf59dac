// baize-sim: the client and the stand-in server in one process, on a virtual clock.
#include <fmt/format.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/command_line.h"
#include "engine/core/strings.h"
#include "sim/faults/fault_run.h"
#include "sim/scenario_run.h"

namespace baize {
namespace {

// Differs from EXIT_FAILURE, which is 1 on the usual platforms, so a script can tell a command
// line that was not understood from a run that failed.
constexpr int kBadUsage = 2;
constexpr std::string_view kUsage = R"(Usage:
  baize-sim --scenario NAME --out DIR [--tables SET]   play a scenario, and fail when one of its checks does
  baize-sim --faults --seed N --rounds R               play R rounds on each table at random, under random faults
  baize-sim --list                                     name the scenarios
  baize-sim --describe NAME                            print the server's and the client's switches for a scenario
)";

// The run passes only when PlayToEnd gives an empty list. Otherwise each fault gets its own line
// before the summary.
int PlayScenario(const ScenarioSetup& setup, const std::string& folder, const std::optional<std::string>& tables) {
  ScenarioRun run(setup, folder, tables);
  const std::vector<std::string> faults = run.PlayToEnd();
  for (const std::string& fault : faults) fmt::print("{}\n", fault);
  fmt::print("{} {} after {} s of play. The log and the captures are in {}\n", setup.Name,
             faults.empty() ? "passed" : "FAILED", run.FramesRun() / VirtualApp::kFramesPerSecond,
             std::filesystem::absolute(folder).string());
  return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

// Says in one line why it refuses the seed or the count of rounds.
int PlayUnderFaults(const std::string& seed_text, const std::string& rounds_text) {
  const std::optional<std::uint64_t> seed = ParseUnsigned(seed_text);
  const std::optional<int> rounds = ParseInt(rounds_text);
  // Seed 0 is allowed, but rounds start at 1. When both are bad, the message names only the seed,
  // because the choice below tests that first.
  if (!seed || !rounds || *rounds <= 0) {
    fmt::print(stderr, "baize-sim: {}\n",
               seed ? fmt::format("the rounds are a whole number from 1 to {}, and \"{}\" is not one",
                                  std::numeric_limits<int>::max(), rounds_text)
                    : fmt::format("a seed is a whole number from 0 to {}, and \"{}\" is not one",
                                  std::numeric_limits<std::uint64_t>::max(), seed_text));
    return kBadUsage;
  }

  faults::FaultRun run(*seed);
  const std::optional<faults::BrokenPromise> broken = run.Play(*rounds);
  // The report is printed whether or not a promise broke. The seed is repeated in the last line,
  // because it is what a replay needs.
  fmt::print("{}", run.Report());
  if (broken) {
    fmt::print("Promise {} is broken with seed {} at frame {}: {}\n", static_cast<int>(broken->Which), *seed,
               run.FramesRun(), broken->what());
  } else {
    fmt::print("All promises held with seed {} through {} frames\n", *seed, run.FramesRun());
  }
  return broken ? EXIT_FAILURE : EXIT_SUCCESS;
}

int ListScenarios() {
  for (const ScenarioSetup& setup : AllScenarioSetups()) fmt::print("{}\n", setup.Name);
  return EXIT_SUCCESS;
}

int DescribeScenario(const ScenarioSetup& setup) {
  // The first line holds the server's switches, with the clock at 1800000000000, and the second
  // holds the client's, parted by spaces.
  fmt::print("--fixed --clock {}\n{}\n", VirtualClock::kDefaultStartMs, fmt::join(setup.ClientSwitches(), " "));
  return EXIT_SUCCESS;
}

// The first mode that matches wins, in the order --list, --describe, --faults, --out.
int Run(const std::vector<std::string>& arguments) {
  const auto value_of = [&arguments](std::string_view option) { return ValueOfOption(arguments, option); };
  if (HasSwitch(arguments, "--list")) return ListScenarios();
  if (const auto name = value_of("--describe")) return DescribeScenario(SetupOf(*name));
  // With --faults, a missing seed or count of rounds falls through to the usage text. A given
  // --out does not rescue it, because that branch is only tried without --faults.
  if (HasSwitch(arguments, "--faults")) {
    const auto seed = value_of("--seed");
    const auto rounds = value_of("--rounds");
    if (seed && rounds) return PlayUnderFaults(*seed, *rounds);
  } else if (const auto folder = value_of("--out")) {
    // It is --out that selects this mode. A scenario name that no row has is no error here, since
    // SetupOf then gives the tour.
    return PlayScenario(SetupOf(value_of("--scenario").value_or("")), *folder, value_of("--tables"));
  }
  fmt::print(stderr, "{}", kUsage);
  return kBadUsage;
}

}  // namespace
}  // namespace baize

int main(int argc, char** argv) {
  // An exception that left main would end the process through std::terminate, possibly without
  // running destructors. Caught here, it becomes one line on stderr and a failing status.
  try {
    return baize::Run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    fmt::print(stderr, "baize-sim: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
