#pragma once
// Which objects wobble or pulse: their own rotation or scale changed within
// the last few frames. Games make the thing to use next move like that.
#include <cstdint>
#include <unordered_map>

#include "engine/core/world.hpp"

namespace game::autoplay {

class MotionWatch {
 public:
  void look(const eng::World& world);  // once a frame
  bool moving(const eng::Object& o) const;

  // A ping-pong pauses for a frame at each end; this bridges it.
  static constexpr uint64_t kFramesRemembered = 6;

 private:
  struct Pose {
    float rotation;
    eng::Vec3 scale;
    uint64_t changedAt;
  };
  std::unordered_map<uint32_t, Pose> poses_, next_;
  uint64_t frame_ = 0;
};

}  // namespace game::autoplay
