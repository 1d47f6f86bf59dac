/*
 * Writes the run's log lines and numbered screenshots into the output folder of the current
 * director, which also holds the failure and capture counts. Failures pass through the plain log
 * after they are counted, so every entry gets the same timestamp and line handling.
 */
#include "runner/output.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/engine.h"
#include "engine/ports/clock_port.h"
#include "runner/ui_test_director.h"

namespace baize::runner {
namespace {

std::string Timestamp() {
  const auto now_ms = static_cast<std::int64_t>(Platform().Clock.UnixMs());
  // The division gives whole seconds and the remainder the milliseconds: 5042 ms is second 5 and
  // ".042".
  return fmt::format("{:%Y-%m-%d %H:%M:%S}.{:03}", fmt::localtime(now_ms / 1000), now_ms % 1000);
}

std::string AsFileName(std::string_view name) {
  std::string words;
  // The unsigned type matters, because std::isalnum and std::tolower are undefined for negative
  // values other than EOF.
  for (const unsigned char each : name) {
    if (std::isalnum(each)) {
      words += static_cast<char>(std::tolower(each));
    } else if (!words.ends_with('-')) {
      words += '-';
    }
  }
  return words;
}

}  // namespace

void Log(std::string_view message) {
  // A text from the screen may have several lines, and must not pass for several entries.
  std::string line(message);
  std::ranges::replace(line, '\n', ' ');
  baize::Log::Info("[runner] {}", line);
  // Reopened for every line, so that the file is complete whenever the process is ended.
  std::ofstream(UiTestDirector::Current().OutputFolder / kLogFileName, std::ios::app)
      << Timestamp() << ' ' << line << '\n';
}

void LogFail(std::string_view message) {
  UiTestDirector::SetFailureCount(UiTestDirector::FailureCount() + 1);
  Log("{}{}", kFailurePrefix, message);
}

void Capture(std::string_view name) {
  UiTestDirector& director = UiTestDirector::Current();
  // A missing camera is logged without counting as a failed check, and uses up no number.
  if (!director.CaptureCamera) return Log("No camera to capture {} with", name);
  const std::string file = fmt::format("{:03}-{}.png", ++director.CaptureCount, AsFileName(name));
  if (!director.CaptureCamera->SaveTarget(director.OutputFolder / file)) LogFail("Could not write {}", file);
}

std::string ListOf(const std::vector<std::string>& texts) { return Join(texts, ", "); }

}  // namespace baize::runner
