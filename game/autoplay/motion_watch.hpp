#pragma once
// Which pictures that answer a touch wobble or pulse: their object's own
// rotation or scale changed within the last few frames. Games make the thing
// to use next move like that.
#include <cstdint>
#include <vector>

#include "engine/core/world.hpp"
#include "game/autoplay/scene_view.hpp"

namespace game::autoplay {

class MotionWatch {
 public:
  // In frame `frame` of the world. Only the last kFramesRemembered + 1 looks
  // before a question matter, so frames in between may be left out: what was
  // not looked at in the frame before counts as first seen.
  void look(const SceneView& objects, uint64_t frame);
  // As of the last look.
  bool moving(const eng::Object& o) const;
  // Every object moving(), in scene order, as of the last look: objects of
  // that frame, which a later frame may have destroyed.
  const std::vector<eng::Object*>& movingNow() const { return moving_; }

  // A ping-pong pauses for a frame at each end; this bridges it.
  static constexpr uint64_t kFramesRemembered = 6;

 private:
  struct Pose {
    float rotation = 0;
    eng::Vec3 scale{};
    uint64_t changedAt = 0;
    uint64_t seenAt = 0;  // the last look that saw it
  };
  std::vector<Pose> poses_;  // by object id: ids only grow, so this is kept, never rebuilt
  std::vector<eng::Object*> moving_;
  uint64_t frame_ = 0;
};

}  // namespace game::autoplay
