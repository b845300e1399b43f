#pragma once
// Counts heap allocations made through operator new, in every form (plain,
// aligned, array, nothrow), by the whole executable that links this: the
// benchmarks, to tell what a frame allocates, and the tests that hold play
// to no allocation. The aligned forms count too, and the block pool grows
// its regions through them.
namespace bench {

// Allocations made since the program started.
long heapAllocations();

// Called on every allocation while set (nullptr to stop), before the memory
// is taken: a benchmark that wants to know where allocations come from notes
// the call stack there. It must not allocate.
using AllocationObserver = void (*)();
void observeAllocations(AllocationObserver observer);

}  // namespace bench
