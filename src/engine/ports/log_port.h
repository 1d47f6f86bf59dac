// Where the engine log goes.
#pragma once

#include <string_view>

namespace baize {

// Error is for exceptions: a sound run has none.
enum class LogLevel { Info, Warning, Error };

class LogPort {
 public:
  virtual ~LogPort() = default;

  virtual void Write(LogLevel level, std::string_view message) = 0;
};

}  // namespace baize
