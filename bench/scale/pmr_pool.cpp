// The block pool's peer: the standard library's pool,
// std::pmr::unsynchronized_pool_resource, behind the same four calls.
// Linked into bench_scale_pmr ahead of the engine, it stands in for the
// engine's own pool (engine/core/block_pool.cpp), so that the same frames
// run with components, objects and handles from the one or the other.
#include <memory_resource>
#include <new>

#include "engine/core/block_pool.hpp"

namespace eng::pool {

namespace {

std::pmr::unsynchronized_pool_resource& resource() {
  // As ours: blocks up to kLargest pooled, bigger ones from the heap.
  static auto* r = new std::pmr::unsynchronized_pool_resource(
      std::pmr::pool_options{.max_blocks_per_chunk = 0, .largest_required_pool_block = kLargest});
  return *r;  // never destroyed, as ours: blocks may come back during teardown
}

// A block of whole cache lines starts on one, as the engine's types laid
// out by lines need; others are aligned as operator new aligns. The
// library's pools align a block by its size, so a block is asked for in
// whole steps of that alignment.
struct Request {
  size_t bytes, alignment;
};
Request requestFor(size_t bytes) {
  constexpr size_t kStep = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
  if (bytes % kCacheLine == 0) return {bytes, kCacheLine};
  return {(bytes + kStep - 1) / kStep * kStep, kStep};
}

}  // namespace

void* take(size_t bytes) {
  if (bytes == 0) bytes = 1;
  Request r = requestFor(bytes);
  return resource().allocate(r.bytes, r.alignment);
}

void give(void* block, size_t bytes) {
  if (!block) return;
  if (bytes == 0) bytes = 1;
  Request r = requestFor(bytes);
  resource().deallocate(block, r.bytes, r.alignment);
}

bool pooling() { return true; }

void ownByThisThread() {}

}  // namespace eng::pool
