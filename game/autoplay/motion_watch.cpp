#include "game/autoplay/motion_watch.hpp"

namespace game::autoplay {

void MotionWatch::look(const SceneView& objects, uint64_t frame) {
  frame_ = frame;
  moving_.clear();
  // What has no picture cannot be seen to wobble, and what has no collider
  // cannot be touched: neither is worth watching.
  for (const Seen& seen : objects.touchable()) {
    eng::Object* o = seen.object;
    if (o->destroyed()) continue;
    if (poses_.size() <= o->id()) poses_.resize(o->id() + 1);
    Pose& pose = poses_[o->id()];
    float rotation = o->localRotation();
    eng::Vec3 scale = o->localScale();
    if (pose.seenAt + 1 != frame_)
      pose.changedAt = 0;  // first seen: standing still as far as we know
    else if (pose.rotation != rotation || !(pose.scale == scale))
      pose.changedAt = frame_;
    pose.rotation = rotation;
    pose.scale = scale;
    pose.seenAt = frame_;
    if (moving(*o)) moving_.push_back(o);
  }
}

bool MotionWatch::moving(const eng::Object& o) const {
  if (o.id() >= poses_.size()) return false;
  const Pose& pose = poses_[o.id()];
  return pose.seenAt == frame_ && pose.changedAt != 0 && frame_ - pose.changedAt < kFramesRemembered;
}

}  // namespace game::autoplay
