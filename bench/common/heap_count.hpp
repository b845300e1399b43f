#pragma once
// Counts heap allocations made through operator new by the whole benchmark
// binary that links this, so a benchmark can tell what a frame allocates.
namespace bench {

// Allocations made since the program started.
long heapAllocations();

// Called on every allocation while set (nullptr to stop), before the memory
// is taken: a benchmark that wants to know where allocations come from notes
// the call stack there. It must not allocate.
using AllocationObserver = void (*)();
void observeAllocations(AllocationObserver observer);

}  // namespace bench
