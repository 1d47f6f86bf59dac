// Silences libraries that write to the standard error stream of their own accord.
#pragma once

#include <functional>

namespace baize {

void RunQuietly(const std::function<void()>& action);

}  // namespace baize
