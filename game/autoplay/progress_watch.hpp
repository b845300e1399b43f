#pragma once
// Whether the game is going anywhere: a fingerprint of what the screen shows
// and what answers a touch, taken every few frames (being stuck is a matter
// of seconds). Motion (slides, wobbles,
// bobbing arrows) is left out; fading dirt, new pictures, things appearing,
// switching on or off and scene changes count. Only a screen not seen before
// is progress: lights that blink for ever, or a tool picked up and put back
// again and again, only go round screens already seen.
#include <cstdint>
#include <vector>

#include "engine/core/world.hpp"
#include "game/autoplay/scene_view.hpp"

namespace game::autoplay {

class ProgressWatch {
 public:
  void look(const eng::World& world, const SceneView& objects);  // once a frame
  static constexpr uint64_t kFramesBetweenFingerprints = 6;
  // Game seconds since the fingerprint last changed.
  double secondsStill(const eng::World& world) const { return world.time().time - changedAt_; }

 private:
  // Whether `fingerprint` is new, noting it: a table of fingerprints, open
  // addressed, that grows by doubling, so a new screen rarely allocates.
  bool firstSight(uint64_t fingerprint);

  std::vector<uint64_t> seen_ = std::vector<uint64_t>(1024);  // 0: a free slot
  size_t seenCount_ = 0;
  double changedAt_ = 0;
  uint64_t looks_ = 0;
};

}  // namespace game::autoplay
