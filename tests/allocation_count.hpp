#pragma once
// Every heap allocation of a test executable counted: include this in one
// file of the executable, which then owns operator new, and read
// gAllocations before and after what must not allocate. Arrays count too:
// the standard library's new[] would come to ours anyway, but a sanitizer's
// runtime brings its own, which would not.
#include <atomic>
#include <cstdlib>
#include <new>

inline std::atomic<long> gAllocations{0};

void* operator new(std::size_t size) {
  ++gAllocations;
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
