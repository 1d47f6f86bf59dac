// The arguments that the program was started with, its own path first.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace baize {

class CommandLine {
 public:
  static std::span<const std::string> Arguments();

  // True when the switch is a whole argument.
  static bool Has(std::string_view name);

  // The argument after the first one that equals the option.
  static std::optional<std::string> ValueOf(std::string_view option);
};

}  // namespace baize
