#include "platform/os/memory_use.h"

#include <sys/resource.h>

namespace baize {

std::size_t PeakResidentBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
}

}  // namespace baize
