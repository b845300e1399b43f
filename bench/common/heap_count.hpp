#pragma once
// Counts heap allocations made through operator new by the whole benchmark
// binary that links this, so a benchmark can tell what a frame allocates.
namespace bench {

// Allocations made since the program started.
long heapAllocations();

}  // namespace bench
