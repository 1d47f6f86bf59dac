// A log that keeps its lines.
#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/strings.h"
#include "engine/ports/log_port.h"

namespace baize {

class VirtualLog : public LogPort {
 public:
  void Write(LogLevel level, std::string_view message) override {
    // An error goes into both lists, so taking the exceptions leaves Lines and Mentions unchanged.
    lines_.emplace_back(message);
    if (level == LogLevel::Error) exceptions_.emplace_back(message);
  }

  const std::vector<std::string>& Lines() const { return lines_; }
  // Looks at every line since the log was made, whatever its level, and matches any part of a
  // line.
  bool Mentions(std::string_view text) const {
    return std::ranges::any_of(lines_, [text](const std::string& line) { return Contains(line, text); });
  }

  // Holds only what was logged as an error since the last TakeExceptions.
  const std::vector<std::string>& Exceptions() const { return exceptions_; }
  // For whoever expected them: they no longer count.
  std::vector<std::string> TakeExceptions() { return std::exchange(exceptions_, {}); }

 private:
  std::vector<std::string> lines_;
  std::vector<std::string> exceptions_;
};

}  // namespace baize
