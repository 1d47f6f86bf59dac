#include "platform/os/memory_use.h"

#include <sys/resource.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace baize {
namespace {

constexpr int kLargeBytes = 1'000'000;
// The top of the heap is kept: to give it back and fault it in again would slow every scene change.
constexpr int kKeptTopBytes = 8 * kLargeBytes;

}  // namespace

void KeepLargeBlocksOffTheHeap() {
#ifdef __GLIBC__
  // Left to itself, it raises the limit to the largest block that has been freed.
  mallopt(M_MMAP_THRESHOLD, kLargeBytes);
  mallopt(M_TRIM_THRESHOLD, kKeptTopBytes);
#endif
}

void ReturnFreePages() {
#ifdef __GLIBC__
  malloc_trim(kKeptTopBytes);
#endif
}

std::size_t PeakResidentBytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<std::size_t>(usage.ru_maxrss) * 1024;
}

}  // namespace baize
