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
  physics::Box worldBox() const;
  bool contains(Vec2 worldPoint) const;

  static void describe(TypeBuilder<BoxCollider>& t);
};

}  // namespace eng
