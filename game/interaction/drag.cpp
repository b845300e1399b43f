#include "game/interaction/drag.hpp"

#include <algorithm>

#include "engine/core/world.hpp"
#include "game/common/scene_objects.hpp"
#include "engine/render/sprite.hpp"
#include "game/interaction/attention_effects.hpp"
#include "game/interaction/numbered.hpp"

namespace game {

using eng::Vec3;

void DragBase::start() {
  rememberAsLatest();
  Pos = object().position();
  if (auto* sprite = object().get<eng::Sprite>()) sort = sprite->order;
}

Vec3 DragBase::pointerWorld() const {
  return world().camera().screenToWorld(world().input().pointer(), screenPoint.z);
}

void DragBase::hideHintArrow() { showSprite(*this, "Arrow", 0, "release"); }

void DragBase::onPointerDown() {
  offset = object().position() - pointerWorld();
  if (auto* sprite = object().get<eng::Sprite>()) sprite->order = handling().heldOrder;
  reactToPress();
  playSound(*this, "ClickSound", "press");
  for (auto& f : ActionDownEvent) f();
}

void DragBase::onPointerDrag() {
  Vec3 p = pointerWorld();
  object().setPosition({p.x + offset.x, p.y + offset.y, 0});
  reactToMove();
  for (auto& f : ActionMoveEvent) f();
}

void DragBase::onPointerUp() {
  world().platform().setCursorVisible(true);
  object().setPosition(Pos);
  if (auto* sprite = object().get<eng::Sprite>()) sprite->order = sort;
  if (handling().hidesHintArrowOnRelease) hideHintArrow();
  reactToRelease();
  for (auto& f : ActionUpEvent) f();
}

void DragBase::downArrow(float pX, float pY) {
  eng::Object* arrow = need("Arrow", "downArrow");
  if (!arrow) return;
  auto* sprite = arrow->get<eng::Sprite>();
  if (sprite) sprite->color = eng::Color::white(0);
  world().tweens().stopAll(arrow->id());
  arrow->remove<DownArrowEffect>();
  arrow->remove<LeftArrowEffect>();
  arrow->setPosition({pX, pY, 0});
  arrow->add<DownArrowEffect>();
  if (sprite) sprite->color = eng::Color::white(1);
}

// --- Drag ---

LastStartedDrag Drag::DragInstance;

void Drag::describe(eng::TypeBuilder<Drag>& t) { describeDrag(t); }

void DragBase::rememberIn(LastStartedDrag& latest) {
  latest.component = this;
  if (auto* sprite = object().get<eng::Sprite>()) latest.sort = sprite->order;
}

void Drag::rememberAsLatest() { rememberIn(DragInstance); }

void Drag::reactToPress() {
  const std::string& name = object().name();
  if (numberedIn(name, "CarpetItem", 1, 11)) {
    if (eng::Object* basket = need("ToysBasketCollider", "point at the toy basket")) {
      Vec3 at = basket->localPosition();
      downArrow(at.x, at.y + 0.75f);
    }
  } else if (numberedIn(name, "Trash", 1, 11)) {
    if (eng::Object* bin = need("TrashBasketCollider", "point at the rubbish bin")) {
      Vec3 at = bin->localPosition();
      downArrow(at.x, at.y + 0.75f);
    }
  } else if (numberedIn(name, "StoveTrash", 1, 4)) {
    // x from the world position, y from the local one, as the kitchen's stove
    // basket sits inside its pop-up.
    if (eng::Object* stove = need("StoveBasketCollider", "point at the stove basket"))
      downArrow(stove->position().x, stove->localPosition().y + 0.75f);
  }
}

void Drag::reactToMove() {
  if (object().name() != "Basket") return;
  Vec3 p = object().position();
  object().setPosition({std::clamp(p.x, kBasketMinX, kBasketMaxX), kBasketY, 0});
}

}  // namespace game
