/*
 * Searches the arguments for exact, case-sensitive matches, and takes an option's value from the
 * argument that follows it.
 */
#include "engine/core/command_line.h"

#include <algorithm>

#include "engine/engine.h"

namespace baize {

bool HasSwitch(std::span<const std::string> arguments, std::string_view name) {
  return std::ranges::count(arguments, name) > 0;
}

std::optional<std::string> ValueOfOption(std::span<const std::string> arguments, std::string_view option) {
  auto found = std::ranges::find(arguments, option);
  // An option that comes last has no value, so the step past it is checked too.
  if (found == arguments.end() || ++found == arguments.end()) return std::nullopt;
  return *found;
}

std::span<const std::string> CommandLine::Arguments() { return Engine::Current().Arguments(); }

}  // namespace baize
