#pragma once
// A box that receives the pointer and touches other boxes. Size and offset
// are in the object's own space, so they scale and turn with it.
#include "engine/core/component.hpp"
#include "engine/physics/box.hpp"

namespace eng {

// Laid out by cache lines: the contact step reads the component's first line
// (its object and whether it is live) and this one's second (its size and
// offset, and the box last worked out from them), and nothing else.
class alignas(pool::kCacheLine) BoxCollider : public Component {
 public:
  Vec2 size{1, 1};
  Vec2 offset{};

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

  // The last box worked out, and what it was worked out from (its object's
  // pose version, kNoPose before the first: versions count up from 0):
  // most boxes stand still most frames.
  static constexpr uint64_t kNoPose = ~uint64_t{0};
  mutable uint64_t boxPose_ = kNoPose;
  mutable physics::Box box_{};
  mutable Vec2 boxSize_{}, boxOffset_{};

 public:
  // Past the lines the contact step reads: it does not ask.
  bool isTrigger = true;
};

}  // namespace eng
