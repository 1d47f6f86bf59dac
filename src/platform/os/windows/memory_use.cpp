#include "platform/os/memory_use.h"

#include <windows.h>
// It needs the types of the one above.
#include <psapi.h>

namespace baize {

// The heap of Windows does so by itself.
void KeepLargeBlocksOffTheHeap() {}

void ReturnFreePages() {}

std::size_t PeakResidentBytes() {
  PROCESS_MEMORY_COUNTERS counters{};
  K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters));
  return counters.PeakWorkingSetSize;
}

}  // namespace baize
