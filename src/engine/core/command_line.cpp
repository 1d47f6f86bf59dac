#include "engine/core/command_line.h"

#include <algorithm>

#include "engine/engine.h"

namespace baize {

std::span<const std::string> CommandLine::Arguments() { return Engine::Current().Arguments(); }

bool CommandLine::Has(std::string_view name) { return std::ranges::count(Arguments(), name) > 0; }

std::optional<std::string> CommandLine::ValueOf(std::string_view option) {
  const auto arguments = Arguments();
  auto found = std::ranges::find(arguments, option);
  if (found == arguments.end() || ++found == arguments.end()) return std::nullopt;
  return *found;
}

}  // namespace baize
