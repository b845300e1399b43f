#include "engine/core/pointer_router.hpp"

#include <climits>

#include "engine/core/world.hpp"
#include "engine/core/box_collider.hpp"
#include "engine/core/sprite.hpp"

namespace eng {

// Past the play view's sides a wider screen shows only backdrops and what
// is pinned to its corners; only these take a press there, never something
// the player cannot see (a tool waiting off the play view).
Object* PointerRouter::pick(Vec2 p) const {
  bool beyond = !world_.camera().inPlayView(p);
  Object* best = nullptr;
  int bestOrder = INT_MIN;
  float bestZ = 0;
  for (BoxCollider* c : world_.colliders()) {
    if (!c->isActiveAndEnabled() || !c->contains(p)) continue;
    Object& o = c->object();
    auto* sprite = o.get<Sprite>();
    if (beyond && !(sprite && sprite->beyondPlayView)) continue;
    int order = sprite ? sprite->order : 0;
    float z = o.position().z;
    bool better = !best || order > bestOrder || (order == bestOrder && z <= bestZ);
    if (better) {
      best = &o;
      bestOrder = order;
      bestZ = z;
    }
  }
  return best;
}

void PointerRouter::dispatch() {
  Input& input = world_.input();
  for (const PointerEvent& e : input.events()) {
    input.setPointer(e.screen, e.kind != PointerEvent::Kind::Release);
    Vec3 w = world_.camera().screenToWorld(e.screen);
    if (e.kind == PointerEvent::Kind::Press) {
      held_ = pick({w.x, w.y});
      if (Object* o = held_.get()) world_.dispatchPointer(*o, PointerEvent::Kind::Press, false);
      continue;
    }
    Object* o = held_.get();
    if (!o) continue;
    if (e.kind == PointerEvent::Kind::Move) {
      world_.dispatchPointer(*o, PointerEvent::Kind::Move, false);
      continue;
    }
    auto* collider = o->get<BoxCollider>();
    // Tests only the held object's own collider, so something drawn on top of it does not matter.
    bool over = collider && collider->isActiveAndEnabled() && collider->contains({w.x, w.y});
    // Cleared before the dispatch, so code run by the release already finds nothing held.
    held_ = {};
    world_.dispatchPointer(*o, PointerEvent::Kind::Release, over);
  }
}

}  // namespace eng
