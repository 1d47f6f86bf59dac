// Asks the system how much memory this process takes.
#pragma once

#include <cstddef>

namespace baize {

// The most that it has had resident at once.
std::size_t PeakResidentBytes();

}  // namespace baize
