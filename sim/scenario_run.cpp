/*
 * Launches the client on one scenario and judges the run from two sources: the log file that the
 * runner writes and the errors that the device's log kept. The constructor clears old output and
 * launches; PlayToEnd then runs, reads the file, quits and gathers the faults.
 */
#include "sim/scenario_run.h"

#include <fstream>
#include <regex>

#include "engine/core/strings.h"
#include "runner/options.h"
#include "runner/output.h"
#include "runner/ui_test_director.h"

namespace baize {
namespace {

// Well above the longest scenario, even when most of its waits run out.
constexpr double kLongestRunSeconds = 2 * 60 * 60;
constexpr std::string_view kNoLastLine = "The runner did not write its last line";

void RemoveEarlierOutput(const std::filesystem::path& folder) {
  if (!std::filesystem::is_directory(folder)) return;
  // Must match the whole name: 007-lobby.png is removed, while 7-lobby.png and other files stay.
  const std::regex capture(R"(\d{3}-[a-z0-9-]+\.png)");
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name == runner::kLogFileName || std::regex_match(name, capture)) std::filesystem::remove(entry);
  }
}

}  // namespace

ScenarioRun::ScenarioRun(const ScenarioSetup& setup, std::filesystem::path folder, std::optional<std::string> tables)
    : folder_(std::move(folder)) {
  // Has to precede the launch, or an earlier log could pass for this run's.
  RemoveEarlierOutput(folder_);
  std::vector<std::string> switches = setup.ClientSwitches();
  switches.insert(switches.end(), {std::string(runner::kOutputOption), folder_.string()});
  if (tables) switches.insert(switches.end(), {std::string(runner::kTablesOption), *tables});
  LaunchClient(std::move(switches));
}

std::vector<std::string> ScenarioRun::PlayToEnd() {
  const bool finished = RunUntil(UiTestDirector::RunFinished, kLongestRunSeconds);
  std::vector<std::string> faults = LogLines();
  // Read before the next step, which drops every line without the failure prefix.
  const bool has_last_line = finished && !faults.empty() && Contains(faults.back(), runner::kLastLinePrefix);
  std::erase_if(faults, [](const std::string& line) { return !Contains(line, runner::kFailurePrefix); });
  if (!has_last_line) faults.emplace_back(kNoLastLine);

  // Quitting comes before the exceptions are taken, so errors logged on the way out count too.
  Quit();
  for (const std::string& exception : Device.Log.TakeExceptions()) faults.push_back("Logged: " + exception);
  return faults;
}

std::vector<std::string> ScenarioRun::LogLines() const {
  // A file that cannot be opened gives no lines, which PlayToEnd reports as a missing last line.
  std::ifstream log(folder_ / runner::kLogFileName);
  std::vector<std::string> lines;
  for (std::string line; std::getline(log, line);) lines.push_back(line);
  return lines;
}

}  // namespace baize
