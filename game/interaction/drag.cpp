/*
 * Carries an object along with the pointer and puts it back on release. Start records the home
 * position and drawing order, press records the grip and raises the object, each move applies the
 * grip, and release restores what start recorded. In each of these the built-in work comes first,
 * then the subclass hook, then the listeners. Reactions to named objects come from tables that the
 * subclass supplies.
 */
#include "game/interaction/drag.hpp"

#include "engine/core/world.hpp"
#include "engine/core/sprite.hpp"
#include "game/common/scene_objects.hpp"
#include "game/interaction/attention_effects.hpp"

namespace game {

using eng::Vec3;

void DragBase::start() {
  rememberAsLatest();
  Pos = object().position();
  if (auto* sprite = object().get<eng::Sprite>()) sort = sprite->order;
}

Vec3 DragBase::pointerWorld() const { return world().camera().screenToWorld(world().input().pointer(), screenPoint.z); }

void DragBase::hideHintArrow() { showSprite(*this, "Arrow", 0, "release"); }

void DragBase::onPointerDown() {
  // Keeps the gripped spot under the pointer. An object at (2, 1) pressed at (2.5, 1) has offset
  // (-0.5, 0), so a pointer at (4, 3) puts it at (3.5, 3).
  offset = object().position() - pointerWorld();
  if (auto* sprite = object().get<eng::Sprite>()) sprite->order = handling().heldOrder;
  holdWhileHeld(object(), true);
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
  // The object is home again before the release hook and listeners run, so they can't read the
  // drop point from its position.
  object().setPosition(Pos);
  if (auto* sprite = object().get<eng::Sprite>()) sprite->order = sort;
  holdWhileHeld(object(), false);
  if (handling().hidesHintArrowOnRelease) hideHintArrow();
  reactToRelease();
  for (auto& f : ActionUpEvent) f();
}

void DragBase::reactTo(DragReaction::When when) {
  for (const Reactions& table : reactions()) {
    react(*this, table, when);
    // A reaction may destroy this component, so no further table is asked for it.
    if (destroyed()) return;
  }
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
  // Added only after the move, because the effect works out its bob from where the arrow is when
  // it starts: placed at y 3, it bobs between 3 and 2.8. The old tweens and effects are cleared
  // first so they can't pull it back.
  arrow->add<DownArrowEffect>();
  if (sprite) sprite->color = eng::Color::white(1);
}

// --- Drag ---

LastStartedDrag Drag::DragInstance;

void Drag::describe(eng::TypeBuilder<Drag>& t) { describeDrag(t); }

void DragBase::rememberIn(LastStartedDrag& latest) {
  latest.component = this;
  // Without a sprite, the order remembered from an earlier drag stays.
  if (auto* sprite = object().get<eng::Sprite>()) latest.sort = sprite->order;
}

void Drag::rememberAsLatest() { rememberIn(DragInstance); }

std::span<const DragBase::Reactions> Drag::reactions() const {
  using enum DragReaction::When;
  using Does = DragReaction::Does;
  using Axis = DragReaction::Axis;
  static constexpr DragReaction kRows[] = {
      {.who = {.prefix = "CarpetItem", .from = 1, .to = 11},
       .does = Does::HintOver,
       .object = "ToysBasketCollider",
       .dy = 0.75f},
      {.who = {.prefix = "Trash", .from = 1, .to = 11},
       .does = Does::HintOver,
       .object = "TrashBasketCollider",
       .dy = 0.75f},
      // x from the world position, y from the local one, as the kitchen's
      // stove basket sits inside its pop-up.
      {.who = {.prefix = "StoveTrash", .from = 1, .to = 4},
       .does = Does::HintOver,
       .object = "StoveBasketCollider",
       .dy = 0.75f,
       .xFrom = Axis::World},
      {.who = {.prefix = "Basket"}, .when = Move, .does = Does::KeepOnLine, .y = -2.1f, .minX = -4, .maxX = 4},
  };
  // Static like the rows, because the returned span only points at them and must outlive the call.
  static constexpr Reactions kTables[] = {kRows};
  return kTables;
}

}  // namespace game
