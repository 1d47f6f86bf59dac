// The log port on the standard error stream. Qt's own messages take the same form.
#pragma once

#include "engine/ports/log_port.h"

namespace baize {

class ConsoleLog : public LogPort {
 public:
  ConsoleLog();

  void Write(LogLevel level, std::string_view message) override;
};

}  // namespace baize
