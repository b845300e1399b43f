#pragma once
// Runs job(i) for i in [0, count) on a few threads, the calling one among
// them, and returns when all are done. A single job runs on the caller.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace eng::sdl {

template <class Job>
void parallelFor(size_t count, Job&& job, unsigned mostThreads = 4) {
  unsigned threads = std::min({mostThreads, std::max(1u, std::thread::hardware_concurrency()), unsigned(count)});
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i; (i = next.fetch_add(1)) < count;) job(i);
  };
  std::vector<std::thread> helpers;
  for (unsigned t = 1; t < threads; ++t) helpers.emplace_back(work);
  work();
  for (std::thread& h : helpers) h.join();
}

}  // namespace eng::sdl
