#include "game/autoplay/motion_watch.hpp"

namespace game::autoplay {

void MotionWatch::look(const eng::World& world) {
  ++frame_;
  next_.clear();
  for (const eng::Object* o : world.objects()) {
    if (o->destroyed()) continue;
    Pose now{o->localRotation(), o->localScale(), 0};
    auto was = poses_.find(o->id());
    if (was == poses_.end())
      now.changedAt = 0;  // first seen: standing still as far as we know
    else if (was->second.rotation != now.rotation || !(was->second.scale == now.scale))
      now.changedAt = frame_;
    else
      now.changedAt = was->second.changedAt;
    next_.emplace(o->id(), now);
  }
  poses_.swap(next_);
}

bool MotionWatch::moving(const eng::Object& o) const {
  auto it = poses_.find(o.id());
  return it != poses_.end() && it->second.changedAt != 0 && frame_ - it->second.changedAt < kFramesRemembered;
}

}  // namespace game::autoplay
