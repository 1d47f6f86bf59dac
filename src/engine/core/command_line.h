// The arguments that a program was started with.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace baize {

// True when the switch is a whole argument.
bool HasSwitch(std::span<const std::string> arguments, std::string_view name);

// The argument after the first one that equals the option.
std::optional<std::string> ValueOfOption(std::span<const std::string> arguments, std::string_view option);

// Those of the running engine, the program's own path first.
class CommandLine {
 public:
  static std::span<const std::string> Arguments();
  static bool Has(std::string_view name) { return HasSwitch(Arguments(), name); }
  static std::optional<std::string> ValueOf(std::string_view option) { return ValueOfOption(Arguments(), option); }
};

}  // namespace baize
