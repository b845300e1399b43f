#pragma once
// Trigger boxes drifting and turning slowly in a square field, recorded as a
// loop of frames so that timing covers only contact finding.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/box.hpp"

namespace bench {

class MovingScene {
 public:
  // The field is sized so that each box touches about `neighbours` others.
  MovingScene(int boxCount, float neighbours, uint32_t seed);

  // Frames play forward then backward, so consecutive steps always differ by
  // a small move, however long a benchmark runs.
  std::span<const eng::physics::Box> frame(size_t step) const;
  int boxCount() const { return boxCount_; }

 private:
  static constexpr size_t kFrames = 100;

  int boxCount_;
  std::vector<eng::physics::Box> frames_;  // kFrames runs of boxCount_ boxes
};

}  // namespace bench
