#pragma once
// The time from one presented frame to the next, as a player feels it: the
// typical frame, the worst one in a hundred, how many miss a 60 Hz refresh,
// and the longest frames just after each scene change, where a scene that
// makes its art in its first frame stalls. Each frame may say where its
// time went (the game's step, our drawing, the pacer's wait, the present),
// so that a long frame tells what made it long.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/median.hpp"

namespace eng {

// Seconds of a frame's interval: the game's frame (events, logic, a scene
// load), drawing, waiting for the deadline, presenting.
struct FrameParts {
  double step = 0, draw = 0, wait = 0, present = 0;
};

class FrameIntervals {
 public:
  // A scene's entry counts this many frames from its first.
  static constexpr int kEntryFrames = 10;
  static constexpr double kRefresh = 1.0 / 60;
  static constexpr double kMissedRefresh = 0.0167;  // "over 16.7 ms"

  using Parts = FrameParts;

  struct Entry {
    std::string scene;
    double longest = 0;  // of its first kEntryFrames intervals
    Parts parts;         // of the longest
    int frames = 0;
  };

  // The interval that ended with a frame of `scene` on screen.
  void add(double seconds, std::string_view scene, Parts parts = {});

  size_t count() const { return intervals_.size(); }
  // p in [0, 1]: the interval that this share of frames stays within.
  double percentile(double p) const;
  double median() const { return percentile(0.5); }
  double shareOver(double seconds) const;
  const std::vector<Entry>& entries() const { return entries_; }

  // "frame interval median 16.67 ms, P99 17.01 ms, 0.4% over 16.7 ms, over 3600 frames"
  std::string summary() const;
  // "scene entries (longest of the first 10 frames): mainmenu 16.9 ms, selection 17.0 ms, ..."
  std::string entriesSummary() const;
  // Where the time of the frames over 16.7 ms went, the median of each part:
  // "frames over 16.7 ms: 12, median step 0.20 ms, draw 0.15 ms, wait 0.00 ms, present 17.10 ms"
  std::string longFramesSummary() const;
  // "scene entries' longest frames: menu step 0.2 ms, draw 0.1 ms, wait 0.0 ms, present 16.0 ms; ..."
  std::string entryPartsSummary() const;

 private:
  std::vector<double> intervals_;
  std::vector<Parts> parts_;
  std::vector<Entry> entries_;
};

}  // namespace eng
