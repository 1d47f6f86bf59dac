// How much of the system's memory this process takes.
#pragma once

#include <cstddef>

namespace baize {

// From now on a large block goes back to the system when it is freed, and leaves no hole in the heap.
void KeepLargeBlocksOffTheHeap();

// Gives back to the system the pages that freed memory has left whole inside the heap.
void ReturnFreePages();

// The most that it has had resident at once.
std::size_t PeakResidentBytes();

}  // namespace baize
