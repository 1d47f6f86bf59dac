// The engine log, and the guard that turns an exception into a line of it.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <string_view>
#include <utility>

#include "engine/ports/log_port.h"

namespace baize {

class Log {
 public:
  template <typename... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }

  template <typename... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }

  static void Exception(const std::exception& error);
  static void Write(LogLevel level, std::string_view message);
};

// Runs one handler. An exception ends that handler and nothing else.
template <typename Action>
void RunGuarded(Action&& action) {
  try {
    action();
  } catch (const std::exception& error) {
    Log::Exception(error);
  }
}

}  // namespace baize
