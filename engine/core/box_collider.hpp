#pragma once
// A box that receives the pointer and touches other boxes. Size and offset
// are in the object's own space, so they scale and turn with it.
#include "engine/core/component.hpp"
#include "engine/physics/box.hpp"

namespace eng {

class BoxCollider : public Component {
 public:
  Vec2 size{1, 1};
  Vec2 offset{};
  bool isTrigger = true;

  // The box in world space, as of now.
  const physics::Box& worldBox() const;
  // The same, written to `out`: the contact step gathers every collider's
  // box each step, and copying it straight from the working out, rather
  // than reading back what was just stored, spares it a stall a box.
  void copyWorldBox(physics::Box& out) const;
  bool contains(Vec2 worldPoint) const;

  static void describe(TypeBuilder<BoxCollider>& t);

 private:
  bool boxIsCurrent() const;
  physics::Box workOutBox() const;

  // The last box worked out, and what it was worked out from: most boxes
  // stand still most frames.
  mutable physics::Box box_{};
  mutable uint64_t boxPose_ = 0;
  mutable Vec2 boxSize_{}, boxOffset_{};
  mutable bool boxKnown_ = false;
};

}  // namespace eng
