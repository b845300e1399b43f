/*
 * Keeps each frame's interval and parts in two vectors of equal length, so that one index means
 * the same frame in both, and folds the first frames after a scene change into one entry. The
 * statistics are worked out from those vectors when asked for, on copies, so asking leaves the
 * frames in order. Times are held in seconds and turned into milliseconds only as they are
 * printed.
 */
#include "engine/backends/common/frame_intervals.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace eng {

namespace {

std::string partsText(const FrameIntervals::Parts& p, int decimals) {
  char text[128];
  std::snprintf(text, sizeof text, "step %.*f ms, draw %.*f ms, wait %.*f ms, present %.*f ms", decimals, p.step * 1e3,
                decimals, p.draw * 1e3, decimals, p.wait * 1e3, decimals, p.present * 1e3);
  return text;
}

}  // namespace

void FrameIntervals::add(double seconds, std::string_view scene, Parts parts) {
  intervals_.push_back(seconds);
  parts_.push_back(parts);
  // An entry starts when the name differs from the last entry's, so coming back to an earlier
  // scene gives it a second entry, while reloading the current one does not.
  if (entries_.empty() || entries_.back().scene != scene) entries_.push_back({std::string(scene), 0, {}, 0});
  Entry& entry = entries_.back();
  if (entry.frames < kEntryFrames) {
    // The first frame is taken whatever its length, so the parts are set even for an interval of
    // 0.
    if (entry.frames == 0 || seconds > entry.longest) {
      entry.longest = seconds;
      entry.parts = parts;
    }
    ++entry.frames;
  }
}

// The nearest rank: the smallest interval that at least a share p of all are within.
double FrameIntervals::percentile(double p) const {
  if (intervals_.empty()) return 0;
  std::vector<double> sorted = intervals_;
  // Four intervals at p 0.5 give rank 2, index 1: the lower of the middle two, not their average.
  // At p 0 the rank is 0 and is raised to 1 below, or the index would wrap round.
  size_t rank = size_t(std::ceil(std::clamp(p, 0.0, 1.0) * double(sorted.size())));
  auto at = sorted.begin() + long(std::max<size_t>(rank, 1) - 1);
  std::nth_element(sorted.begin(), at, sorted.end());
  return *at;
}

double FrameIntervals::shareOver(double seconds) const {
  if (intervals_.empty()) return 0;
  auto over = std::count_if(intervals_.begin(), intervals_.end(), [&](double s) { return s > seconds; });
  return double(over) / double(intervals_.size());
}

std::string FrameIntervals::summary() const {
  char line[160];
  std::snprintf(line, sizeof line, "frame interval median %.2f ms, P99 %.2f ms, %.1f%% over 16.7 ms, over %zu frames",
                median() * 1e3, percentile(0.99) * 1e3, shareOver(kMissedRefresh) * 100, count());
  return line;
}

std::string FrameIntervals::entriesSummary() const {
  std::string line = "scene entries (longest of the first " + std::to_string(kEntryFrames) + " frames):";
  char entry[96];
  for (size_t i = 0; i < entries_.size(); ++i) {
    std::snprintf(entry, sizeof entry, "%s %s %.1f ms", i ? "," : "", entries_[i].scene.c_str(),
                  entries_[i].longest * 1e3);
    line += entry;
  }
  return line;
}

std::string FrameIntervals::longFramesSummary() const {
  std::vector<double> step, draw, wait, present;
  for (size_t i = 0; i < intervals_.size(); ++i)
    if (intervals_[i] > kMissedRefresh) {
      step.push_back(parts_[i].step);
      draw.push_back(parts_[i].draw);
      wait.push_back(parts_[i].wait);
      present.push_back(parts_[i].present);
    }
  // Each median is taken on its own, so the four may come from different frames and need not add
  // up to one interval.
  Parts median{medianOf(step), medianOf(draw), medianOf(wait), medianOf(present)};
  return "frames over 16.7 ms: " + std::to_string(step.size()) + ", median " + partsText(median, 2);
}

std::string FrameIntervals::entryPartsSummary() const {
  std::string line = "scene entries' longest frames:";
  for (size_t i = 0; i < entries_.size(); ++i)
    line += (i ? "; " : " ") + entries_[i].scene + " " + partsText(entries_[i].parts, 1);
  return line;
}

}  // namespace eng
