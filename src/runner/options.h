// The runner's command-line switches and options, and the settings that stand in for the two login options.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/command_line.h"

namespace baize::runner {

inline constexpr std::string_view kRunnerSwitch = "--runner";
inline constexpr std::string_view kFreshSessionSwitch = "--fresh-session";

inline constexpr std::string_view kOutputOption = "--out";
inline constexpr std::string_view kScenarioOption = "--scenario";
inline constexpr std::string_view kTablesOption = "--tables";
inline constexpr std::string_view kPhoneOption = "--phone";
inline constexpr std::string_view kPasswordOption = "--password";

inline constexpr std::string_view kPhoneSetting = "runner_phone";
inline constexpr std::string_view kPasswordSetting = "runner_password";

// The argument after the option; none when the option is absent or comes last.
inline std::optional<std::string> GetArg(std::string_view option) { return CommandLine::ValueOf(option); }

}  // namespace baize::runner
