// baize-sim: the client and the stand-in server in one process, on a virtual clock.
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/strings.h"
#include "sim/faults/fault_run.h"
#include "sim/scenario_run.h"

namespace baize {
namespace {

constexpr int kBadUsage = 2;
constexpr std::string_view kUsage = R"(Usage:
  baize-sim --scenario NAME --out DIR [--tables SET]   play a scenario, and fail when one of its checks does
  baize-sim --faults --seed N --rounds R               play R rounds on each table at random, under random faults
  baize-sim --list                                     name the scenarios
  baize-sim --describe NAME                            print the server's and the client's switches for a scenario
)";

class Arguments {
 public:
  Arguments(int count, char** values) : values_(values + 1, values + count) {}

  bool Has(std::string_view name) const { return std::ranges::count(values_, name) > 0; }

  std::optional<std::string> ValueOf(std::string_view option) const {
    auto match = std::ranges::find(values_, option);
    if (match == values_.end() || ++match == values_.end()) return std::nullopt;
    return *match;
  }

 private:
  std::vector<std::string> values_;
};

int PlayScenario(const ScenarioSetup& setup, const std::string& folder, const std::optional<std::string>& tables) {
  ScenarioRun run(setup, folder, tables);
  const std::vector<std::string> faults = run.PlayToEnd();
  for (const std::string& fault : faults) fmt::print("{}\n", fault);
  fmt::print("{} {} after {} s of play. The log and the captures are in {}\n", setup.Name,
             faults.empty() ? "passed" : "FAILED", run.FramesRun() / VirtualApp::kFramesPerSecond,
             std::filesystem::absolute(folder).string());
  return faults.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int PlayUnderFaults(std::uint32_t seed, int rounds) {
  faults::FaultRun run(seed);
  const std::optional<faults::BrokenPromise> broken = run.Play(rounds);
  fmt::print("{}", run.Report());
  if (broken) {
    fmt::print("Promise {} is broken with seed {} at frame {}: {}\n", static_cast<int>(broken->Which), seed,
               run.FramesRun(), broken->what());
  } else {
    fmt::print("All promises held with seed {} through {} frames\n", seed, run.FramesRun());
  }
  return broken ? EXIT_FAILURE : EXIT_SUCCESS;
}

int ListScenarios() {
  for (const ScenarioSetup& setup : AllScenarioSetups()) fmt::print("{}\n", setup.Name);
  return EXIT_SUCCESS;
}

int DescribeScenario(const ScenarioSetup& setup) {
  fmt::print("--fixed --clock {}\n{}\n", setup.ServerStartMs(), fmt::join(setup.ClientSwitches(), " "));
  return EXIT_SUCCESS;
}

int Run(const Arguments& arguments) {
  if (arguments.Has("--list")) return ListScenarios();
  if (const auto name = arguments.ValueOf("--describe")) return DescribeScenario(SetupOf(*name));
  if (arguments.Has("--faults")) {
    const auto seed = ParseInt(arguments.ValueOf("--seed").value_or(""));
    const auto rounds = ParseInt(arguments.ValueOf("--rounds").value_or(""));
    if (seed >= 0 && rounds > 0) return PlayUnderFaults(*seed, *rounds);
  } else if (const auto folder = arguments.ValueOf("--out")) {
    return PlayScenario(SetupOf(arguments.ValueOf("--scenario").value_or("")), *folder, arguments.ValueOf("--tables"));
  }
  fmt::print(stderr, "{}", kUsage);
  return kBadUsage;
}

}  // namespace
}  // namespace baize

int main(int argc, char** argv) {
  try {
    return baize::Run(baize::Arguments(argc, argv));
  } catch (const std::exception& error) {
    fmt::print(stderr, "baize-sim: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
