/*
 * Drags an ingredient and, on release, tests whether it landed in the bowl. The press raises the
 * object and its descendants by one amount kept in `raisedBy_`, the release takes that same amount
 * off, and a hit then lowers them for good.
 */
#include "game/interaction/ingredient_drag.hpp"

#include "engine/core/box_collider.hpp"
#include "engine/core/object.hpp"
#include "engine/core/sprite.hpp"
#include "engine/core/world.hpp"
#include "game/common/scene_objects.hpp"

namespace game {

namespace {

void shiftOrders(eng::Object& o, int by) {
  if (auto* sprite = o.get<eng::Sprite>()) sprite->order += by;
  for (eng::Object* child : o.children()) shiftOrders(*child, by);
}

}  // namespace

void DragMixIngredients::describe(eng::TypeBuilder<DragMixIngredients>& t) {
  t.field("bowlMin", &DragMixIngredients::bowlMin).field("bowlMax", &DragMixIngredients::bowlMax).needs({"Arrow"});
}

void DragMixIngredients::start() { pos = object().localPosition(); }

eng::Vec3 DragMixIngredients::pointerWorld() const {
  return world().camera().screenToWorld(world().input().pointer(), screenPoint.z);
}

void DragMixIngredients::onPointerDown() {
  offset = object().position() - pointerWorld();
  // Carried, it shows over everything, as every carried thing does.
  const auto* sprite = object().get<eng::Sprite>();
  // One shift for the whole tree keeps its layering: a sprite at 7 gives 93, so a child at 9 goes
  // to 102. Without a sprite of its own the object is not raised.
  raisedBy_ = sprite ? kHeldOrder - sprite->order : 0;
  shiftOrders(object(), raisedBy_);
  for (auto& f : ActionDownEvent) f();
}

void DragMixIngredients::onPointerDrag() {
  eng::Vec3 p = pointerWorld();
  object().setPosition({p.x + offset.x, p.y + offset.y, 0});
  for (auto& f : ActionMoveEvent) f();
}

void DragMixIngredients::onPointerUp() {
  world().platform().setCursorVisible(true);
  // The lift is undone before the drop test, so the sink counts from the resting order: 7 ends at
  // -43, not at 50.
  shiftOrders(object(), -raisedBy_);
  raisedBy_ = 0;
  for (auto& f : ActionUpEvent) f();
  doBasicCollison();
}

bool DragMixIngredients::doBasicCollison() {
  eng::Vec3 at = object().position();
  if (!(at.x > bowlMin.x && at.x < bowlMax.x && at.y > bowlMin.y && at.y < bowlMax.y)) return false;
  showSprite(*this, "Arrow", 0, "doBasicCollison");
  setEnabled(false);
  destroy();
  // Without its collider the ingredient no longer takes a touch, so it stays in the bowl.
  if (auto* collider = object().get<eng::BoxCollider>()) {
    collider->setEnabled(false);
    collider->destroy();
  }
  changeOrder(kSinkOrders);
  return true;
}

void DragMixIngredients::changeOrder(int i) { shiftOrders(object(), i); }

}  // namespace game
