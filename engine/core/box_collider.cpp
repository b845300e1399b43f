#include "engine/core/box_collider.hpp"

#include <cmath>

#include "engine/core/object.hpp"

namespace eng {

void BoxCollider::describe(TypeBuilder<BoxCollider>& t) {
  t.field("size", &BoxCollider::size).field("offset", &BoxCollider::offset).field("isTrigger", &BoxCollider::isTrigger);
}

const physics::Box& BoxCollider::worldBox() const {
  const Object& o = object();
  if (boxKnown_ && boxPose_ == o.poseVersion() && boxSize_ == size && boxOffset_ == offset) return box_;
  Vec3 centre = o.toWorld({offset.x, offset.y, 0});
  Vec3 s = o.lossyScale();
  box_ = physics::Box{id(), {centre.x, centre.y}, {std::abs(size.x * s.x) * 0.5f, std::abs(size.y * s.y) * 0.5f},
                      o.rotation()};
  boxPose_ = o.poseVersion();
  boxSize_ = size;
  boxOffset_ = offset;
  boxKnown_ = true;
  return box_;
}

bool BoxCollider::contains(Vec2 p) const {
  const physics::Box& b = worldBox();
  Vec2 local = rotate(p - b.center, -b.angleDegrees);
  return std::abs(local.x) <= b.halfSize.x && std::abs(local.y) <= b.halfSize.y;
}

}  // namespace eng
