#pragma once
// Sends the frame's pointer events to scene objects. A press goes to the
// topmost enabled collider under the pointer (highest sprite order, then the
// nearest z, then the latest in scene order); that object gets the moves and
// the release even when the pointer has left it. Past the play view only
// what is drawn there (a sprite that is `beyondPlayView`) takes a press.
#include "engine/core/object.hpp"
#include "engine/core/ref.hpp"

namespace eng {

class World;

class PointerRouter {
 public:
  explicit PointerRouter(World& world) : world_(world) {}
  void dispatch();
  Object* held() const { return held_.get(); }
  Object* pick(Vec2 worldPoint) const;

 private:
  World& world_;
  Ref<Object> held_;
};

}  // namespace eng
