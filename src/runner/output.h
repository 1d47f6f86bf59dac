// What a run leaves behind: the lines of its log, and its captures.
#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace baize::runner {

inline constexpr std::string_view kLogFileName = "runner.log";
inline constexpr std::string_view kFailurePrefix = "FAIL: ";
inline constexpr std::string_view kLastLinePrefix = "Finished with ";

// One line, in the log file and in the engine log.
void Log(std::string_view message);
// Counts a failed check and logs it. The run goes on.
void LogFail(std::string_view message);

template <typename First, typename... Rest>
void Log(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
  Log(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
}

template <typename First, typename... Rest>
void LogFail(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest) {
  LogFail(fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
}

// Writes the screen as the next numbered PNG. "Digits: first round" becomes 007-digits-first-round.png.
void Capture(std::string_view name);

// "a, b, c"
std::string ListOf(const std::vector<std::string>& texts);

}  // namespace baize::runner
