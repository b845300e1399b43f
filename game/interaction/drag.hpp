#pragma once
// What the player moves by hand: a tool or a piece of clutter. Held, it
// follows the finger with the grip point kept, draws on top (order 100),
// lies at z = 0 and keeps still (its wobble waits); let go, it jumps back
// home with its own order and wobbles on. The cleaning happens on the way,
// through the level's contact rules.
//
// The mechanics are written once here. The seven drag components differ only
// in what they add by the name of the object they sit on: their tables of
// reactions (drag_reactions.hpp).
#include <functional>
#include <span>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/math/math.hpp"
#include "engine/core/object.hpp"
#include "game/common/scene_objects.hpp"
#include "game/interaction/attention_effects.hpp"
#include "game/interaction/drag_reactions.hpp"

namespace game {

class DragBase;

// The most recently started drag component of a kind. The contact rules read
// its `sort` after the component itself may be gone, so the value is kept.
struct LastStartedDrag {
  eng::Ref<DragBase> component;
  int sort = 0;
};

class DragBase : public eng::Component {
 public:
  eng::Vec3 Pos{};          // home: the world position when the component started
  int sort = 0;             // the sprite's sorting order when it started
  eng::Vec3 offset{};       // object minus pointer at the press
  eng::Vec3 screenPoint{};  // depth for the pointer's world point: always 0
  std::vector<std::function<void()>> ActionDownEvent, ActionMoveEvent, ActionUpEvent;

  // Puts the hint arrow "Arrow" at (pX, pY, 0), bobbing, replacing any motion it had.
  void downArrow(float pX, float pY);

  static constexpr int kHeldOrder = 100;

 protected:
  // What a kind of drag changes in the shared handling: the order it draws
  // at while held, and whether letting go hides the hint arrow.
  struct Handling {
    int heldOrder = kHeldOrder;
    bool hidesHintArrowOnRelease = true;
  };
  virtual Handling handling() const { return {}; }

  void start() override;
  void onPointerDown() override;
  void onPointerDrag() override;
  void onPointerUp() override;

  using Reactions = std::span<const DragReaction>;
  // The variant's reaction tables, run in order at each press, move and release.
  virtual std::span<const Reactions> reactions() const { return {}; }
  // What a variant adds at each of them: its tables, unless it has its own mechanics.
  virtual void reactToPress() { reactTo(DragReaction::When::Press); }
  virtual void reactToMove() { reactTo(DragReaction::When::Move); }
  virtual void reactToRelease() { reactTo(DragReaction::When::Release); }
  virtual void rememberAsLatest() {}

  eng::Vec3 pointerWorld() const;
  void hideHintArrow();
  void reactTo(DragReaction::When when);
  // Makes this component its kind's most recently started one.
  void rememberIn(LastStartedDrag& latest);
};

// Common describe() rows of every drag component.
template <class T>
void describeDrag(eng::TypeBuilder<T>& t) {
  t.field("Pos", &T::Pos).field("sort", &T::sort).needs({"Arrow", "ClickSound"});
}

// What a drag kind's rows look up in the scene: every object a row names,
// the spots whose arrows it shows and those arrows, so a drag kind keeps no
// list of names of its own.
std::vector<eng::SceneNeed> reactionNeeds(std::span<const std::span<const DragReaction>> tables);
template <class T>
void describeReactions(eng::TypeBuilder<T>& t, std::span<const std::span<const DragReaction>> tables) {
  for (eng::SceneNeed& need : reactionNeeds(tables)) t.need(std::move(need));
}

// Hands a tool to the player as it arrives: it drags with D and its
// collider takes the finger. A tool comes in still; the button that called
// it was what wobbled.
template <class D>
void handTool(eng::Object& tool) {
  tool.add<D>();
  switchCollider(tool, true);
}

// Hands a loose thing to carry to the player: as a tool, and it wobbles to
// be noticed.
template <class D>
void handOver(eng::Object& thing) {
  handTool<D>(thing);
  thing.add<ButtonEffect>();
}

// The generic drag of the clutter items and the basket: an item points the
// hint arrow at its basket; the "Basket" slides along a line.
class Drag : public DragBase {
 public:
  static LastStartedDrag DragInstance;
  static void describe(eng::TypeBuilder<Drag>& t);

 protected:
  void rememberAsLatest() override;
  std::span<const Reactions> reactions() const override;
};

}  // namespace game
