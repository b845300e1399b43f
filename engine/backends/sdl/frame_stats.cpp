/*
 * Condenses the collected frame times into one line of text and reads the process's peak memory
 * from the system.
 */
#include "engine/backends/sdl/frame_stats.hpp"

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

namespace eng::sdl {

// max_element gives the end iterator for an empty list, which must not be dereferenced, so having
// no frames yet counts as 0.
double FrameStats::slowestDraw() const { return draws_.empty() ? 0 : *std::max_element(draws_.begin(), draws_.end()); }

std::string FrameStats::summary() const {
  char line[320];
  std::snprintf(line, sizeof line,
                "first frame %.1f ms, draw median %.2f ms (slowest %.2f ms), with present %.2f ms, over %zu frames, "
                "peak memory %.1f MiB, sprites over the picture %.1f times",
                firstFrame_ * 1e3, medianDraw() * 1e3, slowestDraw() * 1e3, medianPresented() * 1e3, frames(),
                peakMemoryMiB(), medianCoverage());
  return line;
}

double peakMemoryMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024.0;  // Linux reports KiB
}

}  // namespace eng::sdl
